/*
 * Runs the home screen from loading to leaving. Start launches Prepare, which readies the room and
 * the pictures with the HUD's input off and then reports the scene change complete.
 * LoadCompleteScene turns input on and branches: a visit shows the host's comment, the player's
 * own house starts the timers, and an unfinished tutorial is resumed. The click handlers open
 * panels or change scene, and closing panels report back so that the status or the furniture is
 * refreshed.
 */
#include "home/main/main_scene.h"

#include "content/cache_manager.h"
#include "core/application_utility.h"
#include "core/dialog/ask.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "core/web_view_manager.h"
#include "data/dovra_data_manager.h"
#include "data/requests/main_data_manager.h"
#include "data/requests/request.h"
#include "data/timer_manager.h"
#include "engine/ui/text.h"
#include "home/care/monster_menu.h"
#include "home/friend/friend_left_panel.h"
#include "home/main/friend_accept_badge.h"
#include "home/main/main_status_frame.h"
#include "home/main/progress_panel.h"
#include "home/option/main_option_right_panel.h"
#include "home/player_status/player_status.h"
#include "home/post/post_function_panel.h"
#include "net/protocol.h"
#include "panels/generic_panel_manager.h"
#include "room/room_scene.h"
#include "room/scene_touch_manager.h"
#include "story/tutorial_manager.h"

namespace dovra {

void MainScene::Start() { StartTask(Prepare()); }

Task MainScene::Prepare() {
  // The callbacks are added before the first co_await, so they are in place however long the
  // loading below takes.
  SceneLoadManager::AddLoadCompleteEvent(Bind(this, &MainScene::LoadCompleteScene));
  playerStatusPanel_->AddCloseEvent(Bind(this, &MainScene::ClosePlayerStatusPanelComplete));
  postFunctionPanel_->AddCloseEvent(Bind(this, &MainScene::ClosePostFunctionPanelComplete));
  TutorialManager::AddProgressEvent(Bind(this, &MainScene::SetTutorialView));
  // Stays off until LoadCompleteScene, so no tap reaches a HUD that is half loaded.
  mainUICanvas_->SetInteractable(false);

  const Ref<RoomScene> room = RoomScene::instance();
  room->touch().SetMainScene(this);
  // The room may already be set up when this screen starts, and then the wait is skipped.
  if (!room->isInit()) co_await room->Initialization();

  const Ref<CacheManager> cache = CacheManager::instance();
  co_await cache->CacheIconItemSubCategory();
  // The host is the visited player or the player, by the data mode. Without a record the pictures
  // are skipped and loading goes on.
  if (const auto host = DovraDataManager::instance()->GetPlayerData(RoomScene::isOtherDataMode())) {
    co_await cache->CachePlayerFaceIcons({host->style_id});
    co_await cache->CachePlayerStatusImage(host->style_id);
  }

  SetActiveUI(true);
  playerStatus_->SetView();
  co_await NextFrame();

  room->ResetView();
  // The story is waited for before the change is reported complete, since LoadCompleteScene may go
  // straight to ResumeTutorial.
  if (!TutorialManager::EndTutorial()) co_await LoadTutorialStory();
  Sounds::PlayBGM(GlobalData::MainBGMKey());
  SceneLoadManager::CompleteChangeScene();
}

void MainScene::LoadCompleteScene() {
  if (RoomScene::isOtherDataMode()) {
    ViewComment();
  } else {
    // Timers and the progress queue run only in the player's own house.
    TimerManager::instance()->InitTimerData();
    if (progressPanel_) endQueue_ = StartTask(progressPanel_->ExecuteTimer());
  }
  mainUICanvas_->SetInteractable(true);
  RoomScene::instance()->SetFurnitureAction();

  // The news and the friend badges wait until the tutorial is over; before that, only the lesson
  // is taken up again.
  if (TutorialManager::EndTutorial()) {
    if (GlobalData::FirstViewFlg) FirstView();
    FriendAcceptBadge::SetAllBadge();
  } else {
    ResumeTutorial();
  }
}

void MainScene::ViewComment() {
  using namespace Tweener;
  const float seconds = GlobalData::ViewCommentSec();
  const auto comment = DovraDataManager::instance()->GetCommentData(
      ConstSetting::CommentType::Visit, /*other_flg=*/true);
  // No time to show it, no comment or an empty one: the bubble is left alone.
  if (seconds <= 0 || !comment || comment->comment.empty()) return;

  visitCommentText_->SetText(comment->comment);
  // The bubble fades in over 0.3 seconds while it moves from -20 to 0, waits, and leaves the same
  // way. With 4 seconds set it takes 4.6 in all. The slot lets OnDestroy stop it early.
  comment_.Play(Serial(Prop(visitComment_).TwAnchorY(-20).TwAlpha(0),
                       Tween(visitComment_, 0.3f, Ease::CubicEaseOut).TwAnchorY(0).TwAlpha(1),
                       Wait(seconds),
                       Tween(visitComment_, 0.3f, Ease::CubicEaseOut).TwAnchorY(-20).TwAlpha(0),
                       Func(Bind(this, [this] { visitComment_->SetActive(false); }))));
}

// The news, after a load that found the login bonus due. A visit leaves it for the return home.
void MainScene::FirstView() {
  if (RoomScene::isOtherDataMode()) return;
  if (ApplicationUtility::hasNetworkConnection()) {
    WebViewManager::OpenWebView(Protocol::NewsInfoAdress());
  }
  // Cleared with or without a connection, so a later load does not try again unless the flag is
  // set anew.
  GlobalData::FirstViewFlg = false;
}

void MainScene::OpemMonsterMenu(Ref<MonsterObject> monster) {
  monsterMenu_->OpenMenu(monster);
  CloseMainUI();
}

// The reverse of OpemMonsterMenu: the care bar goes and the HUD returns.
void MainScene::CloseMonsterMenu() {
  monsterMenu_->CloseMenu();
  OpenMainUI();
}

void MainScene::OnClick_OpenRoomFunctionPanel() {
  GenericPanelManager::OpenRoomFunctionPanel(
      Bind(this, [this](std::shared_ptr<trn::RoomData> room) {
        // A null room means that none was chosen, and the player stays in the present one.
        if (room) MoveRoom(*room);
      }));
}

void MainScene::OnClick_OpenPostFunctionPanel() { postFunctionPanel_->SetView(); }

// The furniture's actions are set again after the change, because they were last set for the room
// being left.
void MainScene::MoveRoom(const trn::RoomData& room_data) {
  RoomScene::instance()->ChangeRoom(room_data.id);
  RoomScene::instance()->SetFurnitureAction();
}

void MainScene::ClosePlayerStatusPanelComplete() { playerStatus_->SetView(); }

void MainScene::ClosePostFunctionPanelComplete() { RoomScene::instance()->SetFurnitureAction(); }

void MainScene::OnClick_Shop() { SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameShop); }

void MainScene::OnClick_WorkShop() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameWorkshop);
}

void MainScene::OnClick_Layout() {
  // The room is put in layout mode before the scene changes, so the layout screen finds it that
  // way.
  RoomScene::instance()->ChangeMode(/*layout=*/true);
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameLayout);
}

// Whose house this is: the status of the visited player offers no actions.
void MainScene::OnClick_OpenPlayerStatus() {
  playerStatusPanel_->SetView(RoomScene::isOtherDataMode() ? 1 : 0);
}

// The options and the progress slide in at the same edge, so one makes way for the other.
void MainScene::OnClick_OptionPanel() {
  // The same button closes the panel if it is open. progressPanel_ is tested because it can be
  // null.
  if (optionRightPanel_->isOpened()) return optionRightPanel_->OnClick_CloseOptionPanel();
  if (progressPanel_ && progressPanel_->isOpened()) progressPanel_->OnClick_ClosePanel();
  optionRightPanel_->OnClick_OpenOptionPanel();
}

void MainScene::OnClick_OpenFriendLeftPanel() {
  if (friendLeftPanel_->isOpened()) return friendLeftPanel_->ClosePanel();
  friendLeftPanel_->SetView();
}

void MainScene::OnClick_Gacha() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameShop, "Gacha");
}

void MainScene::OnClick_Progress() {
  if (optionRightPanel_->isOpened()) optionRightPanel_->OnClick_CloseOptionPanel();
  progressPanel_->SetView();
}

void MainScene::OnClick_ReturnMyRoom() {
  // The mode goes back to the player's own data before the reload, because Prepare and
  // LoadCompleteScene choose by the data mode when the scene starts again.
  RoomScene::PlayerMode = RoomScene::DataMode::Player;
  SceneLoadManager::ReloadScene(SceneLoadManager::SceneNameMain);
}

void MainScene::OnClick_AllUpdate() { StartAction(AllUpdate()); }

// The reload follows only a request that succeeded; otherwise the screen stays as it is.
Task MainScene::AllUpdate() {
  if (co_await Request([](ViewStep step) {
        return MainDataManager::instance()->Send_MainGetDataUpdate(step);
      })) {
    ResultMainGetDataUpdate();
  }
}

void MainScene::ResultMainGetDataUpdate() {
  // The timers are reset first, and LoadCompleteScene sets them up again from the new data after
  // the reload, when in the player's own house.
  TimerManager::instance()->ResetTimerData();
  SceneLoadManager::ReloadScene(SceneLoadManager::SceneNameMain);
}

}  // namespace dovra
