#pragma once

#include <string>
#include <vector>

#include "room/room_screens.h"
#include "util/tweener.h"

namespace dovra {

class FriendLeftPanel;
class MainMenu;
class MainStatusFrame;
class MainOptionRightPanel;
class MonsterMenu;
class PlayerStatus;
class PostFunctionPanel;
class ProgressPanel;

namespace trn {
struct RoomData;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

// The home screen, over the player's own house or one that is visited. It holds the HUD, which
// makes way for the care bar while a monster is selected.
class MainScene : public RoomHomeScreen {
 public:
  Widget Layout();

  void OpemMonsterMenu(Ref<MonsterObject> monster) override;
  void CloseMonsterMenu() override;
  // The nest panel, from the 部屋 medal or the breaker.
  void OnClick_OpenRoomFunctionPanel() override;
  // The post panel, from the post box.
  void OnClick_OpenPostFunctionPanel() override;

  // For the main menu.
  static void OnClick_Shop();
  static void OnClick_WorkShop();
  static void OnClick_Layout();

  // For the panels that this screen hosts.
  void MoveRoom(const trn::RoomData& room_data);
  void ClosePlayerStatusPanelComplete();
  void ClosePostFunctionPanelComplete();

 private:
  static constexpr float DEF_MOVE_UI_SEC = 0.3f;
  static constexpr float DEF_STATUS_OPEN_Y = 0, DEF_STATUS_CLOSE_Y = 152;
  static constexpr float DEF_SUB_BUTTON_OPEN_Y = 7, DEF_SUB_BUTTON_CLOSE_Y = -80;
  static constexpr float DEF_ICON_OPEN_X = -10, DEF_ICON_CLOSE_X = 80;
  static constexpr float DEF_MAIN_MENU_BUTTON_OPEN_X = 0, DEF_MAIN_MENU_BUTTON_CLOSE_X = 100;
  static constexpr float DEF_FRIEND_MENU_BUTTON_OPEN_X = 0, DEF_FRIEND_MENU_BUTTON_CLOSE_X = -66;
  static constexpr float BackHomeButtonOpenX = 0, BackHomeButtonCloseX = 132;

  // A part of the HUD, and where it slides from and to.
  struct HudControl {
    enum class Axis { X, Y };

    Ref<Node> node;
    Axis axis;
    float open;
    float closed;
    bool offered;  // in this house, at this point of the game
  };

  void Start() override;
  // A return home may come before the visit's comment has gone.
  void OnDestroy() override { comment_.Stop(); }
  Task Prepare();
  void LoadCompleteScene();
  void ViewComment();
  void FirstView();

  void OnClick_OpenPlayerStatus();
  void OnClick_OptionPanel();
  void OnClick_OpenFriendLeftPanel();
  void OnClick_Gacha();
  void OnClick_Progress();
  void OnClick_ReturnMyRoom();
  void OnClick_AllUpdate();
  Task AllUpdate();
  void ResultMainGetDataUpdate();

  // main_scene_hud.cpp
  std::vector<HudControl> HudControls() const;
  void SetActiveUI(bool flg);
  void OpenMainUI();
  void CloseMainUI();
  void Slide(bool open, Action then);

  // main_scene_tutorial.cpp
  Task LoadTutorialStory();
  void ResumeTutorial();
  void SetTutorialView();
  Task FollowTutorialMonster();
  static void EndScenario();

  Ref<MainMenu> mainMenu_;
  Ref<MonsterMenu> monsterMenu_;
  Ref<ProgressPanel> progressPanel_;
  Ref<MainStatusFrame> playerStatus_;
  Ref<PlayerStatus> playerStatusPanel_;
  Ref<MainOptionRightPanel> optionRightPanel_;
  Ref<FriendLeftPanel> friendLeftPanel_;
  Ref<PostFunctionPanel> postFunctionPanel_;
  Ref<ui::Group> mainUICanvas_;
  Ref<Node> mainMenuButton_;
  Ref<Node> friendMenuButton_;
  Ref<Node> moveRoomButton_;
  Ref<Node> gachaButton_;
  Ref<Node> otherButton_;
  Ref<Node> allUpdateButton_;
  Ref<Node> progressIcon_;
  Ref<Node> questIcon_;
  Ref<Node> backHomeButton_;
  Ref<Node> visitComment_;
  Ref<ui::Text> visitCommentText_;

  Tweener::Slot slide_;
  Tweener::Slot comment_;
  TaskHandle tutorialCoroutine_;
  TaskHandle endQueue_;
};

}  // namespace dovra
