/*
 * Shows, hides and slides the home screen's controls from one table that gives each control's
 * axis, its open and closed coordinates and whether the present mode offers it. The table is built
 * anew on each call, so a change of mode takes effect at the next opening or closing. Opening sets
 * the active flags first and then slides; closing slides first and clears the flags once the
 * controls have left.
 */
#include "core/application_utility.h"
#include "core/global_data.h"
#include "data/dovra_data_manager.h"
#include "home/friend/friend_left_panel.h"
#include "home/main/main_menu.h"
#include "home/main/main_scene.h"
#include "home/main/main_status_frame.h"
#include "home/main/progress_panel.h"
#include "home/option/main_option_right_panel.h"
#include "room/room_scene.h"
#include "story/tutorial_manager.h"

namespace dovra {

std::vector<MainScene::HudControl> MainScene::HudControls() const {
  using enum HudControl::Axis;
  // The tutorial outranks a visit: while it runs, visit and home are both false, whatever
  // isOtherDataMode() says.
  const bool tutorial = !TutorialManager::EndTutorial();
  const bool visit = !tutorial && RoomScene::isOtherDataMode();
  const bool home = !tutorial && !visit;
  return {
      {playerStatus_->node(), Y, DEF_STATUS_OPEN_Y, DEF_STATUS_CLOSE_Y, true},
      {otherButton_, Y, DEF_SUB_BUTTON_OPEN_Y, DEF_SUB_BUTTON_CLOSE_Y, true},
      {moveRoomButton_, Y, DEF_SUB_BUTTON_OPEN_Y, DEF_SUB_BUTTON_CLOSE_Y, !tutorial},
      {gachaButton_, Y, DEF_SUB_BUTTON_OPEN_Y, DEF_SUB_BUTTON_CLOSE_Y, home},
      {allUpdateButton_, Y, DEF_SUB_BUTTON_OPEN_Y, DEF_SUB_BUTTON_CLOSE_Y, home},
      {progressIcon_, X, DEF_ICON_OPEN_X, DEF_ICON_CLOSE_X, !visit},
      {questIcon_, X, DEF_ICON_OPEN_X, DEF_ICON_CLOSE_X, home && GlobalData::MaouNotification()},
      {mainMenuButton_, X, DEF_MAIN_MENU_BUTTON_OPEN_X, DEF_MAIN_MENU_BUTTON_CLOSE_X, !visit},
      {friendMenuButton_, X, DEF_FRIEND_MENU_BUTTON_OPEN_X, DEF_FRIEND_MENU_BUTTON_CLOSE_X,
       !tutorial},
      {backHomeButton_, X, BackHomeButtonOpenX, BackHomeButtonCloseX, visit},
  };
}

void MainScene::SetActiveUI(bool flg) {
  for (const HudControl& control : HudControls()) control.node->SetActive(flg && control.offered);
  // The loop above has just set the icon, so hiding the controls, a visit and the tutorial all
  // pass without a vibration.
  if (questIcon_->active() && DovraDataManager::instance()->QuestCompleteCount() > 0) {
    ApplicationUtility::Vibrate();
  }
}

void MainScene::OpenMainUI() {
  SetActiveUI(true);
  Slide(/*open=*/true, Bind(this, [this] {
          mainUICanvas_->SetInteractable(true);
          TutorialManager::QuestReview();
        }));
}

void MainScene::CloseMainUI() {
  mainMenu_->AllCloseMenu();
  // The panel is null when no ProgressPanel::Template was set.
  if (progressPanel_) progressPanel_->OnClick_ClosePanel();
  if (friendLeftPanel_->isOpened()) friendLeftPanel_->ClosePanel();
  if (optionRightPanel_->isOpened()) optionRightPanel_->OnClick_CloseOptionPanel();
  Slide(/*open=*/false, Bind(this, &MainScene::SetActiveUI, false));
}

void MainScene::Slide(bool open, Action then) {
  std::vector<Tweener::ITweens> moves;
  for (const HudControl& control : HudControls()) {
    // A tween would show what is hidden.
    if (!control.node->active()) continue;
    auto move = Tweener::Tween(control.node, DEF_MOVE_UI_SEC, Ease::CubicEaseOut);
    const float goal = open ? control.open : control.closed;
    moves.push_back(control.axis == HudControl::Axis::X ? move.TwAnchorX(goal)
                                                        : move.TwAnchorY(goal));
  }
  // Input stops before the first move. OpenMainUI's callback restores it after the last;
  // CloseMainUI's does not, so closed controls stay dead.
  mainUICanvas_->SetInteractable(false);
  slide_.Play(Tweener::Serial(Tweener::Parallel(std::move(moves)), Tweener::Func(std::move(then))));
}

}  // namespace dovra
