/*
 * Builds the home screen's widget tree: first the two buttons that other parts refer to, then the
 * HUD, the visit comment and the panels over them. Into() stores each part in a field of the
 * scene, and later constructors read those fields, so the order of the statements matters. The
 * button callbacks lead back into the scene's own OnClick methods or the main menu.
 */
#include "data/dovra_data_manager.h"
#include "home/care/monster_menu.h"
#include "home/friend/friend_left_panel.h"
#include "home/main/friend_accept_badge.h"
#include "home/main/main_menu.h"
#include "home/main/main_scene.h"
#include "home/main/main_status_frame.h"
#include "home/main/progress_panel.h"
#include "home/main/screen_button.h"
#include "home/option/main_option_right_panel.h"
#include "home/player_status/player_status.h"
#include "home/post/post_function_panel.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

// The room is a hexagon, so the HUD keeps to the corners and the two sides.
Widget MainScene::Layout() {
  using Scenes = SceneLoadManager;
  // Read once, while the tree is built; it picks the lit or the plain quest picture.
  const bool quests_done = DovraDataManager::instance()->QuestCompleteCount() > 0;
  // Places count from 0 at the left, 78 units apart: settings at x = 12, room at 90, gacha at 168.
  const auto along_foot = [](Widget button, int place) {
    return std::move(button).At(kBottomLeft, 12 + 78 * place, DEF_SUB_BUTTON_OPEN_Y);
  };

  // These two rest at x = 0, so their pivots keep them off the edge.
  Widget menu_button =
      MedalButton("menu", "メニュー", Bind(this, [this] { mainMenu_->OnClick_OpenMenu(); }), 88)
          .With<SimpleSelectedButton>(FrameSprite("medal_selected"))
          .At(kRight, DEF_MAIN_MENU_BUTTON_OPEN_X)
          .Pivot({1.1f, 0.5f})
          .Into(FIELD(mainMenuButton_));
  // A pivot x of 1.15 sets the button's right edge 0.15 of its width to the left of its anchor
  // point.
  Widget home_button =
      MedalButton("home", "おうちへ", Bind(this, &MainScene::OnClick_ReturnMyRoom), 96)
          .At(kBottomRight, BackHomeButtonOpenX, 14)
          .Pivot({1.15f, 0})
          .Into(FIELD(backHomeButton_));

  // The controls start at the same open coordinates that HudControls() slides them to, so a
  // constant changed in one place only would make them jump. The friend button's area is as wide
  // as its closing distance. MainMenu takes its selected-state component from mainMenuButton_,
  // which the separate statement above has already filled.
  Widget hud = Area(
      Make<MainStatusFrame>(Bind(this, &MainScene::OnClick_OpenPlayerStatus))
          .At(kTopLeft, 0, DEF_STATUS_OPEN_Y)
          .Into(FIELD(playerStatus_)),
      along_foot(MedalButton("settings", "設定", Bind(this, &MainScene::OnClick_OptionPanel)), 0)
          .Into(FIELD(otherButton_)),
      along_foot(
          MedalButton("move_room", "部屋", Bind(this, &MainScene::OnClick_OpenRoomFunctionPanel)),
          1)
          .Into(FIELD(moveRoomButton_)),
      along_foot(LeadingTo(Scenes::SceneNameShop,
                           MedalButton("gacha", "ガチャ", Bind(this, &MainScene::OnClick_Gacha))),
                 2)
          .Into(FIELD(gachaButton_)),
      MedalButton("refresh", "更新", Bind(this, &MainScene::OnClick_AllUpdate))
          .At(kBottomRight, -10, DEF_SUB_BUTTON_OPEN_Y)
          .Into(FIELD(allUpdateButton_)),
      Area(MedalButton("friend", "友だち", Bind(this, &MainScene::OnClick_OpenFriendLeftPanel), 60)
               .With<SimpleSelectedButton>(FrameSprite("medal_selected"))
               .At(kRight),
           Make<FriendAcceptBadge>().At(kTopRight, 0, 10))
          .Size(-DEF_FRIEND_MENU_BUTTON_CLOSE_X, 60)
          .At(kLeft, DEF_FRIEND_MENU_BUTTON_OPEN_X)
          .Into(FIELD(friendMenuButton_)),
      LeadingTo(Scenes::SceneNameQuest, MedalButton(quests_done ? "quest_lit" : "quest", "依頼",
                                                    &MainMenu::OnClick_OpenQuest))
          .At(kTopRight, DEF_ICON_OPEN_X, -92)
          .Into(FIELD(questIcon_)),
      (ProgressPanel::Template
           ? MedalButton("progress", "進行", Bind(this, &MainScene::OnClick_Progress))
           : MedalButton("progress", "進行").Disabled())
          .At(kTopRight, DEF_ICON_OPEN_X, -10)
          .Into(FIELD(progressIcon_)),
      std::move(home_button),
      Make<MainMenu>(mainMenuButton_->Get<SimpleSelectedButton>()).Into(FIELD(mainMenu_)),
      std::move(menu_button));

  // Starts hidden and empty. The fixed width of 340 makes a long comment wrap instead of widening
  // the card.
  Widget comment =
      Card(NameLabel(kSmallStrong)
               .Configure<ui::Text>([](ui::Text& text) { text.EditStyle().wrap = true; })
               .Into(FIELD(visitCommentText_)))
          .Padding(18, 12)
          .Width(340)
          .At(kTopLeft)
          .Hidden()
          .Into(FIELD(visitComment_));

  // The HUD gets its ui::Group here, the one switch with which Slide() stops all its input.
  // FriendLeftPanel takes the button and the badge out of friendMenuButton_, so the HUD must be
  // built before this statement. Without a progress template an empty widget takes the panel's
  // place and progressPanel_ stays null, in step with the disabled progress button.
  return Screen(
      Layer::Screen, std::move(hud).Fill().With<ui::Group>().Into(FIELD(mainUICanvas_)),
      Area(std::move(comment)).At(kTopLeft, 16, -112),
      Make<MonsterMenu>().Into(FIELD(monsterMenu_)), monsterMenu_->OutingPanel(),
      ProgressPanel::Template ? ProgressPanel::Template().Into(FIELD(progressPanel_)) : Widget(),
      Make<FriendLeftPanel>(friendMenuButton_->GetInChildren<SimpleSelectedButton>(),
                            friendMenuButton_->GetInChildren<FriendAcceptBadge>())
          .Into(FIELD(friendLeftPanel_)),
      Make<MainOptionRightPanel>().Into(FIELD(optionRightPanel_)),
      optionRightPanel_->SettingsPanel(), Make<PlayerStatus>().Into(FIELD(playerStatusPanel_)),
      Make<PostFunctionPanel>().Into(FIELD(postFunctionPanel_)));
}

}  // namespace dovra
