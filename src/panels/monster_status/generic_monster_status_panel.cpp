/*
 * Shows one monster's record and runs the player's actions on it. SetView stores the shared
 * record, fills the header and both tabs, and leaves the picture to a task that starts once the
 * panel is open. Rename and favourite each run as a task that holds its own reference to the
 * record, sends a request, and touches the header only if that record is still the current one. A
 * successful rename also sets isChanged_, which CloseComplete reads to decide whether the caller's
 * callback runs.
 */
#include "panels/monster_status/generic_monster_status_panel.h"

#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "core/common_sprite_manager.h"
#include "core/const_setting.h"
#include "core/dialog/ask.h"
#include "data/dovra_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/request.h"
#include "engine/frame_clock.h"
#include "engine/text/rich_text.h"
#include "net/trn/monster.h"
#include "panels/generic_panel_manager.h"
#include "panels/monster_status/generic_monster_strengthen_panel.h"
#include "panels/monster_status/monster_sub_views.h"
#include "platform/format.h"
#include "skin/surfaces.h"
#include "util/ease.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

constexpr int kNameLength = 8;
constexpr const char* kNounColor = ConstSetting::DEF_NOUN_COLORS;
constexpr const char* kNameColor = ConstSetting::DEF_NAME_COLORS;

MonsterDataManager& Monsters() { return *MonsterDataManager::instance(); }

// `change` is the distance to travel from `begin`, not the end value.
float Eased(float t, float begin, float change) {
  return EaseExt::MathEasing::CubicEaseOut(t, begin, change, GenericMonsterStatusPanel::ViewSec);
}

}  // namespace

// The target is tested again on every pass because it may be gone after a wait. The loop seldom
// lands exactly on ViewSec, so the last line sets the final value.
Task GenericMonsterStatusPanel::ViewSlider(Ref<ui::Image> tgt, float now_num, float max_num) {
  const float target = max_num > 0 ? std::clamp(now_num / max_num, 0.f, 1.f) : 1.f;
  for (float t = 0; t <= ViewSec && tgt; t += DeltaTime()) {
    tgt->SetFillAmount(Eased(t, 0, target));
    co_await NextFrame();
  }
  if (tgt) tgt->SetFillAmount(target);
}

void GenericMonsterStatusPanel::SetView(std::shared_ptr<trn::MonsterData> m_data,
                                        Action call_back) {
  // Without a record the panel stays as it was, the earlier callback included.
  if (!m_data) return;
  callBack_ = std::move(call_back);
  isChanged_ = false;
  ShowButtons(false);
  paramMode_ = false;
  SetTabView();
  // Open already, it gets no OpenComplete to show the new picture.
  const bool shown = isOpened() && !progressPanel();
  // `shown` has to be read before this call, which changes the state it looks at.
  OpenPanel();
  // Compared before the new record replaces the old one. The test is on the pointer, so opening
  // the same record again keeps its picture, unless there is none yet.
  imageChangeFlg_ = m_data != currentMonsterData_ || !monsterStatusImage_;
  currentMonsterData_ = std::move(m_data);
  // The record is the store's, changed in place by replies since it was last shown.
  SetHeader();
  statusView_->SetView(*currentMonsterData_);
  paramView_->SetView(*currentMonsterData_);
  if (shown) StartPicture();
}

// Reads the record without a null check, so callers make sure that there is one.
void GenericMonsterStatusPanel::SetHeader() {
  const trn::MonsterData& monster = *currentMonsterData_;
  monsterNameText_->SetText(monster.name);
  monsterIDText_->SetText(Format("ID:{0:000}", monster.collection_id));
  monsterRankText_->SetText(Format("ランク:{0}", monster.rank));
  monsterRealityImage_->SetSprite(CommonSpriteManager::GetRaritySprite(monster.RarityIndex()));
  monsterSymbolColor_->SetSprite(CommonSpriteManager::GetMagicColorSprite(monster.symbol));
  monsterFavoriteButton_->SetSelect(monster.favorite_flg);
}

void GenericMonsterStatusPanel::SetTabView() {
  stateTab_->SetSelectEnable(!paramMode_);
  paramTab_->SetSelectEnable(paramMode_);
  statusView_->node().SetActive(!paramMode_);
  paramView_->node().SetActive(paramMode_);
}

void GenericMonsterStatusPanel::OnClick_StateTab() {
  paramMode_ = false;
  SetTabView();
}

void GenericMonsterStatusPanel::OnClick_ParamTab() {
  paramMode_ = true;
  SetTabView();
  paramView_->ReView();
}

// Everything is refilled, not just the parameters, since spending points or experience can change
// the header and the state tab too. Going through the tab's handler selects the tab as a click
// would.
void GenericMonsterStatusPanel::ReviewParam() {
  if (!currentMonsterData_) return;
  SetHeader();
  statusView_->SetView(*currentMonsterData_);
  paramView_->SetView(*currentMonsterData_);
  OnClick_ParamTab();
}

void GenericMonsterStatusPanel::OnClick_AddParam() {
  if (currentMonsterData_) genericMonsterStrengthenPanel_->SetParamView(currentMonsterData_);
}

void GenericMonsterStatusPanel::OnClick_AddExp() {
  if (currentMonsterData_) genericMonsterStrengthenPanel_->SetExpView(currentMonsterData_);
}

// ---- Opening and closing, and the picture

void GenericMonsterStatusPanel::OpenComplete() {
  SubPanelBase::OpenComplete();
  StartPicture();
}

void GenericMonsterStatusPanel::StartPicture() {
  // Two of these tasks would move and fade the same nodes, so the earlier one stops first. The
  // exchange uses up the rebuild request. If a rebuild is stopped while it waits,
  // monsterStatusImage_ is still null, and the next SetView asks for another.
  picture_.Stop();
  picture_ = StartTask(ShowPicture(std::exchange(imageChangeFlg_, false)));
}

Task GenericMonsterStatusPanel::ShowPicture(bool rebuild) {
  // Holds the record across the waits, during which SetView may put another in
  // currentMonsterData_.
  const std::shared_ptr<trn::MonsterData> monster = currentMonsterData_;
  monsterStatusRect_->SetActive(false);
  if (rebuild) {
    CacheManager::RemovePortrait(*monsterStatusRect_);
    // Cleared along with the portrait, so that CloseBeforePreview does not take the removed
    // picture for a present one during the waits.
    monsterStatusImage_ = nullptr;
    co_await NextFrame();
    co_await CacheManager::instance()->CacheMonsterStatusImages(true, true, monster->species_id);
    monsterStatusImage_ =
        CacheManager::instance()->GetMonsterStatusImage(monster->species_id, *monsterStatusRect_);
  }
  // A species without a picture skips the slide and keeps the holder hidden, but still gets its
  // buttons.
  if (monsterStatusImage_) {
    monsterStatusRect_->SetActive(true);
    Node& picture = monsterStatusImage_->node();
    // Eased takes a start and a distance: from -100, a distance of 100 ends at 0.
    const float from = DEF_MONSTER_IMAGE_CLOSE_POS_X,
                by = DEF_MONSTER_IMAGE_OPEN_POS_X - DEF_MONSTER_IMAGE_CLOSE_POS_X;
    for (float t = 0; t <= ViewSec; t += DeltaTime()) {
      monsterStatusCanvasGroup_->SetAlpha(Eased(t, 0, 1));
      picture.SetAnchoredPosition({Eased(t, from, by), 0});
      co_await NextFrame();
    }
    // Sets the exact end, which the loop may stop just short of.
    monsterStatusCanvasGroup_->SetAlpha(1);
    picture.SetAnchoredPosition({DEF_MONSTER_IMAGE_OPEN_POS_X, 0});
    // Either an abnormal injury mode or a positive cry mode is enough for the sad face.
    const bool sad =
        monster->injury_mode != ConstSetting::MonsterCondition::Normal || monster->cry_mode > 0;
    monsterStatusImage_->SetFace(sad ? MonsterFaceCtrl::Facetype::Sad
                                     : MonsterFaceCtrl::Facetype::Nomal);
  }
  ShowButtons(true);
}

void GenericMonsterStatusPanel::ShowButtons(bool shown) {
  monsterFavoriteButton_->node().SetActive(shown);
  monsterPreviewButton_->SetActive(shown);
  // The favourite flag may have changed while the button was hidden, so its look is set again from
  // the record.
  if (shown && currentMonsterData_) {
    monsterFavoriteButton_->SetSelect(currentMonsterData_->favorite_flg);
  }
}

void GenericMonsterStatusPanel::CloseAll() {
  if (genericMonsterStrengthenPanel_->node().active()) {
    genericMonsterStrengthenPanel_->ClosePanel();
  } else {
    ClosePanel();
  }
}

void GenericMonsterStatusPanel::BeforeClosePanel() {
  SubPanelBase::BeforeClosePanel();
  monsterStatusRect_->SetActive(false);
}

void GenericMonsterStatusPanel::CloseComplete() {
  SubPanelBase::CloseComplete();
  // Both members are cleared before the callback runs, so it may call SetView with a new callback
  // without losing it. A close without a rename drops the callback uncalled.
  Action call_back = std::exchange(callBack_, nullptr);
  if (std::exchange(isChanged_, false) && call_back) call_back();
}

// ---- The preview

void GenericMonsterStatusPanel::OnClick_OpenMonsterStandView() {
  if (!currentMonsterData_) return;
  GenericPanelManager::OpenMonsterPreviewPanel(
      currentMonsterData_->species_id, Bind(this, &GenericMonsterStatusPanel::OpenCompletePreview),
      Bind(this, &GenericMonsterStatusPanel::CloseBeforePreview));
}

// Runs when the preview has faded in, so the panel does not vanish in view of the player.
void GenericMonsterStatusPanel::OpenCompletePreview() {
  frame().backdrop->SetEnabled(false);
  frame().body->node().SetActive(false);
  monsterStatusRect_->SetActive(false);
  ShowButtons(false);
}

// Runs before the preview fades out, so that the panel is already back beneath it. The holder
// returns only if it has a picture to show.
void GenericMonsterStatusPanel::CloseBeforePreview() {
  frame().backdrop->SetEnabled(true);
  frame().body->node().SetActive(true);
  monsterStatusRect_->SetActive(monsterStatusImage_ != nullptr);
  ShowButtons(true);
}

// ---- Rename

void GenericMonsterStatusPanel::OnClick_ChangeName() {
  if (currentMonsterData_) StartAction(ChangeName(currentMonsterData_));
}

// The dialogs and the request can outlast the current view, so the record comes in by value and
// stays alive throughout. Leaving at any dialog sends nothing.
Task GenericMonsterStatusPanel::ChangeName(std::shared_ptr<trn::MonsterData> monster) {
  const int item_id = ConstSetting::StackItemID::MonsterRename;
  const std::string item = EscapeTags(MasterData::GetStackItemName(item_id));
  // Read once at the start, so the wording, the item check and the request all agree on whether
  // this is the free first rename.
  const bool named_before = monster->name_flg;
  std::string lead = "初回のみ、アイテムを使わずに";
  if (named_before) {
    if (DovraDataManager::instance()->GetStackItemPossesionNum(item_id) <= 0) {
      co_return co_await Tell(
          Format("名前の変更には<color=#{0}>{1}</color>が必要です。", kNounColor, item));
    }
    lead = Format("<color=#{0}>{1}</color>を使用して", kNounColor, item);
  }
  // Names go into rich text, where a tag inside one would be taken as markup. Only the displayed
  // copies are escaped; the request gets `name` as typed.
  const std::string current = EscapeTags(monster->name);
  const std::string name = co_await AskText(
      "モンスター名入力",
      Format(
          "{0}\n{1}\n変更後の名前を入力してください。", lead,
          Format("<color=#{0}>{1}</color>の名前を変更することができます。", kNameColor, current)),
      "タップして入力", kNameLength);
  if (name.empty()) co_return co_await TellError("名前を入力してください。");
  if (!co_await AskOkNg("モンスター名変更",
                        Format("{0}\r\nモンスターの名前を<color=#{1}>{2}</color>から\r\n"
                               "<color=#{3}>{4}</color>に変更します。\r\n\r\nよろしいですか？",
                               lead, kNameColor, current, kNameColor, EscapeTags(name)))) {
    co_return;
  }
  const int id = monster->user_monster_id;
  if (co_await Request(
          [=](ViewStep step) {
            return Monsters().Send_MonsterRename(id, name, named_before, std::move(step));
          },
          "名前変更処理に失敗しました。")) {
    ResultMonsterRename(*monster);
  }
}

// Compares addresses, since the panel may have moved on to another monster during the request. The
// message appears either way, with the name read from the renamed record.
void GenericMonsterStatusPanel::ResultMonsterRename(const trn::MonsterData& monster) {
  if (&monster == currentMonsterData_.get()) {
    monsterNameText_->SetText(monster.name);
    isChanged_ = true;
  }
  StartAction(Tell(Format("モンスターの名前を\r\n<color=#FFCC00>{0}</color>\r\nに変更しました。",
                          EscapeTags(monster.name))));
}

// ---- Favourite

void GenericMonsterStatusPanel::OnClick_MonsterSetFavorite() {
  if (currentMonsterData_) StartAction(SetFavorite(currentMonsterData_));
}

Task GenericMonsterStatusPanel::SetFavorite(std::shared_ptr<trn::MonsterData> monster) {
  const std::vector<int> ids = {monster->user_monster_id};
  // The flag picks the request here, and the result method is told the outcome outright rather
  // than reading the flag again.
  if (monster->favorite_flg) {
    if (co_await Request(
            [=](ViewStep step) { return Monsters().Send_MonsterCancelFavorite(ids, step); },
            "お気に入り解除に失敗しました。")) {
      ResultMonsterSetFavorite(*monster, false);
    }
  } else if (co_await Request(
                 [=](ViewStep step) { return Monsters().Send_MonsterSetFavorite(ids, step); },
                 "お気に入り登録に失敗しました。")) {
    ResultMonsterSetFavorite(*monster, true);
  }
}

// Leaves isChanged_ alone, so a favourite change by itself does not cause the caller's callback to
// run.
void GenericMonsterStatusPanel::ResultMonsterSetFavorite(const trn::MonsterData& monster,
                                                         bool favorite) {
  if (&monster == currentMonsterData_.get()) monsterFavoriteButton_->SetSelect(favorite);
  StartAction(Tell(favorite ? "お気に入りに登録しました。" : "お気に入りを解除しました。"));
}

}  // namespace dovra
