/*
 * Runs the sliding wheel menu: its opening and closing, which buttons answer during the tutorial,
 * and the summoning of monsters from the list. The wheel and the two fanned buttons move
 * separately, on slide_ and fan_, so one can close without the other. isOpend_ is set when opening
 * starts and cleared when closing ends, while progressOpen_ covers both slides. Summoning goes
 * from the list panel through a request and a message to Welcome, which puts the monsters in the
 * room.
 */
#include "home/main/main_menu.h"

#include "core/dialog/ask.h"
#include "core/dialog/dialog_manager.h"
#include "core/dialog/failure_texts.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/request.h"
#include "engine/text/rich_text.h"
#include "home/main/tutorial_step.h"
#include "panels/generic_panel_manager.h"
#include "panels/sub_panel_base.h"
#include "platform/format.h"
#include "room/room_scene.h"
#include "story/visual_novel_scene.h"
#include "util/flicker.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace Tweener;
using Scenes = SceneLoadManager;

void MainMenu::Awake() {
  node().Get<Flicker>()->flickEvent.Add(Bind(this, &MainMenu::OnFlick));
  TutorialManager::AddProgressEvent(Bind(this, &MainMenu::SetTutorialView));
}

void MainMenu::OnClick_OpenMenu() {
  // A tap during a slide is dropped, so the toggle cannot turn the wheel round halfway.
  if (progressOpen_) return;
  if (isOpend_) {
    AllCloseMenu();
  } else {
    OpenMenu();
  }
}

// Folds the two side buttons as well as the wheel. A flick calls CloseMenu alone and leaves them
// fanned out.
void MainMenu::AllCloseMenu() {
  if (!isOpend_) return;
  CloseSubButton();
  CloseMenu();
}

void MainMenu::OnFlick(FlickDirection direction) {
  if (direction == FlickDirection::Right) CloseMenu();
}

void MainMenu::OpenMenu() {
  if (isOpend_) return;
  Sounds::PlaySE(Sounds::SE::OPEN_MENUE);
  // Both flags go up before the slide begins, so a second OpenMenu returns at once and the HUD
  // button counts the menu as busy.
  isOpend_ = progressOpen_ = true;
  mainMemuButton_->SetSelect(true);
  node().SetActive(true);
  // CloseMenu fades the group to 0, so the alpha has to be restored before the wheel is shown
  // again.
  canvasGroup_->SetAlpha(1);
  canvasGroup_->SetInteractable(false);
  EnableButtons();
  slide_.Play(Serial(
      Parallel(Tween(node(), DEF_OPEN_SEC, Ease::CubicEaseOut).TwAnchorX(DEF_OPEN_X),
               Tween(backFrame_, DEF_OPEN_SEC, Ease::CubicEaseOut).TwAnchorX(DEF_BACKFRAME_OPEN_X)),
      Func(Bind(this, &MainMenu::SlideComplete, true))));
  // Does nothing when an earlier flick left the side buttons fanned out.
  OpenSubButton();
}

void MainMenu::CloseMenu() {
  if (!isOpend_) return;
  // isOpend_ stays true here and falls in SlideComplete, at the end of the slide.
  progressOpen_ = true;
  canvasGroup_->SetInteractable(false);
  // The fade is for the two buttons that a flick leaves fanned out, which stay on screen.
  slide_.Play(Serial(
      Parallel(Tween(node(), DEF_OPEN_SEC, Ease::CubicEaseOut).TwAnchorX(DEF_CLOSE_X),
               Tween(node(), DEF_OPEN_SEC, Ease::CubicEaseIn).TwAlpha(0),
               Tween(backFrame_, DEF_OPEN_SEC, Ease::CubicEaseOut).TwAnchorX(DEF_BACKFRAM_CLOSE_X)),
      Func(Bind(this, &MainMenu::SlideComplete, false))));
}

// The last step of both slides. Input is given back even after closing, when the node is switched
// off; OpenMenu turns it off again for its own slide.
void MainMenu::SlideComplete(bool open) {
  isOpend_ = open;
  progressOpen_ = false;
  mainMemuButton_->SetSelect(open);
  canvasGroup_->SetInteractable(true);
  node().SetActive(open);
  TutorialManager::QuestReview();
}

void MainMenu::OpenSubButton() {
  // The exchange raises the flag and returns its old value, so a repeated call leaves the running
  // tween alone. CloseSubButton does the same in reverse.
  if (std::exchange(isOpenedSubMenu_, true)) return;
  const auto unfold = [](Ref<ui::Button> button, float x) {
    return Parallel(
        Tween(button, DEF_OPEN_SEC, Ease::CubicEaseOut).TwAnchorX(x),
        Tween(button, DEF_OPEN_SEC, Ease::CubicEaseIn).TwRotateZ(DEF_SUB_BUTTON_OPEN_ROTATE));
  };
  // The upper button goes from -44 to -180 and the lower from -40 to -176, both 136 outwards,
  // while their tilt of 30 and -30 degrees turns to 0.
  fan_.Play(Parallel(unfold(subMonsterListButton_, DEF_SUB_BUTTON_U_OPEN_X),
                     unfold(subItemListButton_, DEF_SUB_BUTTON_D_OPEN_X)));
}

void MainMenu::CloseSubButton() {
  if (!std::exchange(isOpenedSubMenu_, false)) return;
  const auto fold = [](Ref<ui::Button> button, float x, float degrees) {
    return Tween(button, DEF_SUB_OPEN_SEC, Ease::CubicEaseOut).TwAnchorX(x).TwRotateZ(degrees);
  };
  fan_.Play(
      Parallel(fold(subMonsterListButton_, DEF_SUB_BUTTON_U_CLOSE_X, DEF_SUB_BUTTON_U_CLOSE_ROTATE),
               fold(subItemListButton_, DEF_SUB_BUTTON_D_CLOSE_X, DEF_SUB_BUTTON_D_CLOSE_ROTATE)));
}

void MainMenu::EnableButtons() {
  using enum TutorialStep::Lesson;
  const TutorialStep step;
  const bool free = TutorialManager::EndTutorial();
  const auto enable = [free](Ref<ui::Button> button, const char* screen, bool in_tutorial) {
    // A button needs its screen to exist in any case. Beyond that, either the tutorial is over or
    // the current step allows the button.
    button->SetInteractable(Scenes::HasScreen(screen) && (free || in_tutorial));
  };
  // A lesson's button opens once that lesson is accepted, and stays open when it or a later one is
  // cleared. While the step is not idle it is shut.
  const auto reached = [&step](TutorialStep::Lesson lesson) {
    return step.idle() && (step.accepted == lesson || step.cleared >= lesson);
  };
  enable(mainQuestButton_, Scenes::SceneNameQuest, step.idle());
  // With false here, the shop and the fusion stay shut until the tutorial ends.
  enable(mainShopButton_, Scenes::SceneNameShop, false);
  enable(mainFusionButton_, Scenes::SceneNameMonsterFusion, false);
  enable(mainWorkshopButton_, Scenes::SceneNameWorkshop, reached(kWorkshop));
  enable(mainLayoutButton_, Scenes::SceneNameLayout, reached(kLayout));

  const bool begun = free || step.cleared > 0 || step.accepted > 0;
  subMonsterListButton_->SetInteractable(begun);
  subItemListButton_->SetInteractable(begun);
}

void MainMenu::SetTutorialView() {
  using enum TutorialStep::Lesson;
  // The buttons are refreshed on any progress, even with the menu closed. Only the tap hint below
  // needs an open menu with no panel over it.
  EnableButtons();
  if (!isOpend_ || SubPanelBase::isOpenedPanels()) return;
  const TutorialStep step;
  if (step.LeadsToBoard()) {
    // From below, at its left rim and off its caption: there is no room above it.
    TutorialManager::ShowTutorialTap(mainQuestButton_, {-46, 36});
  } else if (step.accepted == kLayout) {
    TutorialManager::ShowTutorialTap(mainLayoutButton_);
  } else if (step.Asks(kWorkshop)) {
    TutorialManager::ShowTutorialTap(mainWorkshopButton_);
  } else if (step.accepted == kSummon) {
    TutorialManager::ShowTutorialTap(subMonsterListButton_, {-58, 0});
  }
}

void MainMenu::OnClick_OpenQuest() { Scenes::ChangeScene(Scenes::SceneNameQuest); }

void MainMenu::OnClick_OpenMonsterFusion() { Scenes::ChangeScene(Scenes::SceneNameMonsterFusion); }

void MainMenu::OnClick_OpenItemList() { GenericPanelManager::OpenItemListPanel({}, 0, "選択"); }

void MainMenu::OnClick_OpenMonsterList() {
  GenericPanelManager::OpenSummonMonsterListPanel(Bind(this, &MainMenu::SetMonsterSummon));
}

void MainMenu::SetMonsterSummon(Records<trn::MonsterData> monsters) {
  // An empty choice sends nothing and just closes the list.
  if (monsters.empty()) return GenericPanelManager::CloseMonsterListPanel();
  StartAction(Summon(std::move(monsters)));
}

Task MainMenu::Summon(Records<trn::MonsterData> monsters) {
  // The request takes only the ids; the records are kept for the message and for Welcome.
  std::vector<int> ids;
  for (const auto& monster : monsters) ids.push_back(monster->user_monster_id);
  const Reply reply = co_await Request([ids](ViewStep step) {
    return MonsterDataManager::instance()->Send_MonsterSetSummon(ids, step);
  });
  // A request that never started closes the list. One that started but got no answer leaves the
  // list as it is.
  if (!reply.started) co_return GenericPanelManager::CloseMonsterListPanel();
  if (reply.answered()) co_await Result_MonsterSetSummon(std::move(monsters), reply.ok);
}

Task MainMenu::Result_MonsterSetSummon(Records<trn::MonsterData> newMonsters, bool data_state) {
  if (!data_state) co_return DialogManager::ShowErrorDialog(kResultFailed);
  // The monsters arrive when the message closes.
  const std::string who = newMonsters.size() == 1 ? newMonsters.front()->name : "モンスターたち";
  co_await Tell(Format("{0}を使役しました。", EscapeTags(who)));
  Welcome(newMonsters);
}

void MainMenu::Welcome(const Records<trn::MonsterData>& newMonsters) {
  GenericPanelManager::CloseMonsterListPanel();
  for (const auto& monster : newMonsters) RoomScene::instance()->AddMonster(monster);
  // The tutorial moves on only if it is asking for a summon at this moment, so other summons leave
  // its progress alone.
  if (!TutorialManager::EndTutorial() && TutorialStep().Asks(TutorialStep::kSummon)) {
    TutorialManager::QuestProgress(true);
    VisualNovelScene::SystemInput();
  }
}

}  // namespace dovra
