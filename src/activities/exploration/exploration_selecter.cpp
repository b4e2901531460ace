/*
 * Plans an outing for one monster and sends it to the server. SetView resets the choices and opens
 * the panel; the place selecter answers through SelectPlace and the item list through SelectItem,
 * and a choice of place, mode or item ends in SetPlaceStatus, which recomputes the costs, the
 * warning and the start button. StartExploration sends the chosen ids, and on success closes the
 * panel, tells the menu and lets go of the monster. The view data is therefore null before the
 * first SetView and after a start, so code that can run then has to test it.
 */
#include "activities/exploration/exploration_selecter.h"

#include "activities/exploration/exploration_place_selecter.h"
#include "activities/exploration/exploration_rules.h"
#include "content/cache_manager.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/dialog/dialog_manager.h"
#include "data/dovra_data_manager.h"
#include "data/item_possession_data.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/request.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/care/monster_menu.h"
#include "panels/generic_panel_manager.h"
#include "panels/item/item_selectable_frame.h"
#include "platform/format.h"
#include "room/monster/monster_view_data.h"
#include "story/tutorial_manager.h"
#include "story/visual_novel_scene.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

constexpr int kTutorialExplorationQuest = 3;

DovraDataManager& Store() { return *DovraDataManager::instance(); }

// A monster whose flag is unset gets the first text whatever its attribute holds; an attribute
// missing from the table gets the last one.
std::string SkillName(const trn::MonsterData& monster) {
  if (!monster.attribute_flg) return "未開花";
  const auto attribute = MasterData::MonsterAttributes().Get(monster.attribute);
  return attribute ? attribute->name : "該当スキル無し";
}

}  // namespace

void ExplorationSelecter::Awake() {
  TutorialManager::AddProgressEvent(Bind(this, &ExplorationSelecter::SetTutorialView));
  // Stamina and money change under an open panel, too: it recovers, or a reply comes in.
  const auto follow = Bind(this, [this] {
    // ShowMonster dereferences the view data, so it must not run without a monster. A closed panel
    // needs no refresh, as the next SetView fills it.
    if (!monsterViewData_ || !isOpened()) return;
    ShowMonster();
    SetPlaceStatus();
  });
  Store().Changed(DovraDataManager::Record::Monsters).Add(follow);
  Store().Changed(DovraDataManager::Record::Money).Add(follow);
}

// Each opening starts afresh: no place, no mode and no item, whatever the previous monster had.
void ExplorationSelecter::SetView(std::shared_ptr<MonsterViewData> mvd) {
  // Without a monster nothing changes and the panel is not opened.
  if (!mvd) return;
  monsterViewData_ = std::move(mvd);
  selectPraceID_ = selectModeID_ = 0;
  selectPraceData_ = nullptr;
  itemSelecter_->OnClick_RemoveItem();
  selectPlaceNameText_->SetText("");
  for (const auto& button : {selectTimeButton1_, selectTimeButton2_, selectTimeButton3_}) {
    button->SetSelectEnable(false);
    // SetTutorialView may have disabled the time buttons and the item frame, so each opening
    // enables them again.
    button->SetButtonEnable(true);
  }
  itemSelecter_->SetSelecterEnable(true);
  ShowMonster();
  SetPlaceStatus();
  ViewStageInfo();
  OpenPanel();
  CacheManager::instance()->ShowMonsterFaceIcon(monsterViewData_->UserMonsterData()->species_id,
                                                *monsterFaceRect_);
}

void ExplorationSelecter::ShowMonster() {
  const trn::MonsterData& monster = *monsterViewData_->UserMonsterData();
  monsterLevelText_->SetText(Format("Lv.{0}", monster.lv));
  monsterNameText_->SetText(monster.name);
  monsterSkillText_->SetText(SkillName(monster));
  const int stamina = Store().MonsterStaminaNum(monster);
  // The cast keeps the division from dropping the fraction: 30 of 120 gives 0.25. A maximum of 0
  // shows an empty gauge instead of dividing by zero.
  monsterStaminaSlider_->SetFillAmount(
      monster.max_stamina > 0 ? static_cast<float>(stamina) / monster.max_stamina : 0);
  monsterStaminaText_->SetText(Format("{0}/{1}", stamina, monster.max_stamina));
}

void ExplorationSelecter::OpenComplete() {
  SubPanelBase::OpenComplete();
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
}

void ExplorationSelecter::CloseComplete() {
  SubPanelBase::CloseComplete();
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
}

void ExplorationSelecter::OnClick_OpenSelectPlace() {
  placeSelecter_->SetView(monsterViewData_, Bind(this, &ExplorationSelecter::SelectPlace));
}

// Callback of the place selecter. The place data must be set before OnClick_SelectMode, whose
// SetPlaceStatus reads it. Each new place starts with the short time, even if another was selected
// before.
void ExplorationSelecter::SelectPlace(int select_prace_id) {
  selectPraceID_ = select_prace_id;
  placeSelecter_->OnClick_CloseSelectPanel();
  selectPraceData_ = MasterData::GetExplorationPlacesData(select_prace_id);
  selectPlaceNameText_->SetText(selectPraceData_ ? selectPraceData_->name : "");
  ViewStageInfo();
  OnClick_SelectMode(1);
}

void ExplorationSelecter::OnClick_SelectMode(int mode_id) {
  const Ref<SimpleSelectedButton> buttons[] = {selectTimeButton1_, selectTimeButton2_,
                                               selectTimeButton3_};
  // For modes 1 to 3 exactly one button is lit; mode 2 lights buttons[1], which is
  // selectTimeButton2_.
  for (int mode = 1; mode <= 3; ++mode) buttons[mode - 1]->SetSelectEnable(mode == mode_id);
  selectModeID_ = mode_id;
  SetPlaceStatus();
}

void ExplorationSelecter::OnClick_OpenSelectItemPanel() {
  GenericPanelManager::OpenItemListPanelOnly(Bind(this, &ExplorationSelecter::SelectItem),
                                             ConstSetting::StackItemSubCategory::ExplorationSupport,
                                             "選択");
}

void ExplorationSelecter::SelectItem(const ItemPossessionData& item) {
  // An entry without master data leaves the former item chosen, but the list still closes.
  if (item.MstData) itemSelecter_->SetSelectItem(item.MstItemID(), item.MstData->name);
  GenericPanelManager::CloseItemListPanel();
  SetPlaceStatus();
}

void ExplorationSelecter::OnClick_ShowInfo() {
  if (!selectPraceData_) return;
  DialogManager::ShowInfoDialog("おでかけ場所詳細", selectPraceData_->name,
                                selectPraceData_->description);
}

// Without a place the costs are all 0, so this does not ask the player for one; StartExploration
// does.
void ExplorationSelecter::SetPlaceStatus() {
  exploration::Costs costs = exploration::CostsOf(selectPraceData_.get(), selectModeID_);
  std::string warning;
  if (monsterViewData_ &&
      costs.stamina > Store().MonsterStaminaNum(*monsterViewData_->UserMonsterData())) {
    warning = "スタミナが足りません";
  }
  // Checked second, so it replaces the stamina warning when both fall short. A cost equal to what
  // is held passes: 300 ZEC cover a cost of 300.
  if (costs.zec > Store().MoneyData().zec) warning = "必要なZECが足りません";
  // The item changes only the minutes; stamina and ZEC stay those of the chosen mode.
  costs.minutes = exploration::ShortenedMinutes(costs.minutes, itemSelecter_->CurrentItemID());
  execButton_->SetInteractable(warning.empty());
  alertText_->SetText(warning);
  timeText_->SetText(exploration::DurationText(costs.minutes));
  staminaCostText_->SetText(std::to_string(costs.stamina));
  zecCostText_->SetText(Format("{0:#,0}", costs.zec));
}

// The two nodes share one spot in the layout, and exactly one of them is set active.
void ExplorationSelecter::ViewStageInfo() {
  placeSelectButton_->SetActive(selectPraceID_ == 0);
  placeStageInfo_->SetActive(selectPraceID_ != 0);
}

void ExplorationSelecter::OnClick_StartExploration() { StartAction(StartExploration()); }

// Stamina and money are kept from the player by the disabled button; the server decides the rest.
Task ExplorationSelecter::StartExploration() {
  // The tests stop at the first that holds, so at most one message appears; a missing monster ends
  // the start without any.
  if (Refuse(selectPraceID_ == 0, "場所を選択してください。") ||
      Refuse(selectModeID_ == 0, "時間を選択してください。") || !monsterViewData_) {
    co_return;
  }
  // The values are copied before the wait, because the members may change while the request runs.
  const int id = monsterViewData_->userMonsterID();
  const int mode = selectModeID_, place = selectPraceID_;
  const int item = itemSelecter_->CurrentItemID();
  if (!co_await Request(
          [=](ViewStep step) {
            return MonsterDataManager::instance()->Send_MonsterExplorationStart(id, mode, place,
                                                                                item, step);
          },
          "おでかけの開始に失敗しました。")) {
    // Nothing is cleared on a failure, so the choices remain for another try.
    co_return;
  }
  OnClick_CloseSelecter();
  // The menu gets the copied id, and a planner made without a menu skips this step.
  if (monsteMenu_) monsteMenu_->StartExploration(id);
  monsterViewData_ = nullptr;
  if (!TutorialManager::EndTutorial()) {
    TutorialManager::QuestProgress(false);
    VisualNovelScene::SystemInput();
  }
}

// The place id and the mode stay as they are until the next SetView clears them.
void ExplorationSelecter::OnClick_CloseSelecter() {
  selectPraceData_ = nullptr;
  itemSelecter_->OnClick_RemoveItem();
  ClosePanel();
}

// Not while the panel slides: its open ends in a review, and a close needs no marker.
void ExplorationSelecter::SetTutorialView() {
  if (TutorialManager::EndTutorial() || !isOpened() || progressPanel()) return;
  // Either condition is enough to go on: the exploration quest is the accepted one, or the quest
  // progress is 0.
  if (TutorialManager::CurrentAcceptQuestID() != kTutorialExplorationQuest &&
      TutorialManager::CurrentQuestProgressID() != 0) {
    return;
  }
  itemSelecter_->SetSelecterEnable(false);
  // The marker leads through the steps: first the place button, then, with a place chosen and its
  // list closed, the start button. While the list is open, the place selecter sets its own marker
  // on the first row.
  if (!selectPraceData_) {
    TutorialManager::ShowTutorialTap(placeSelectButton_);
  } else if (!placeSelecter_->isOpened()) {
    TutorialManager::ShowTutorialTap(execButton_);
    for (const auto& button : {selectTimeButton1_, selectTimeButton2_, selectTimeButton3_}) {
      // With the time buttons off, the mode remains the 1 that SelectPlace chose.
      button->SetButtonEnable(false);
    }
  }
}

}  // namespace dovra
