/*
 * Builds the widgets of the care bar: the name frame on top, an arrow on each side and the meters
 * with the command buttons below. Into stores the built parts in the menu's fields, through which
 * the rest of the class reaches them. The go-out command and its panel depend on
 * OutingPlanner::maker, which is read while the widgets are built and so has to be set before
 * that.
 */
#include "home/care/monster_menu.h"
#include "home/care/outing_planner.h"
#include "home/main/screen_button.h"
#include "room/room_scene.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// The button is returned either way, so one that is off still belongs to the row.
Widget OffOrOn(bool on, Widget button) {
  return on ? std::move(button) : std::move(button).Disabled();
}

}  // namespace

// Fills the bar and text of this Meter, so each meter needs an object of its own. The text starts
// empty and lies over the gauge. Icon, caption and gauge with two gaps make 30 + 70 + 190 + 12 =
// 302 across.
Widget MonsterMenu::Meter::Layout(const std::string& icon, std::string caption, Color color) {
  return Row(Icon(icon, 30), Label(std::move(caption), kLightSmall).Width(70),
             Gauge(color, 26)
                 .Into(bar)
                 .Holding(CenteredLabel("", kOutlinedSmall).Fill().Into(text))
                 .Width(190))
      .Spacing(6);
}

Widget MonsterMenu::OutingPanel() {
  // With no maker the result is an empty widget and outingPlanner_ is not filled, which
  // OnClick_Exploration tests for.
  if (!OutingPlanner::maker) return Widget();
  return OutingPlanner::maker(this).Into(FIELD(outingPlanner_));
}

Widget MonsterMenu::Layout() {
  // Binds the handler to this menu, so it has to be a member function that is called on an object.
  const auto command = [this](const char* icon, const char* caption, auto handler) {
    return TileButton(icon, caption, Bind(this, handler));
  };
  const auto arrow = [this](const char* icon, auto handler, float x) {
    return IconButton(icon, Bind(this, handler), Cue::Paging, 72).At(kCenter, x, 20);
  };

  Widget name = Plate(Row(Picture(36, 36).Into(FIELD(magicColor_)),
                          NameLabel(kTitle, Align::Center).Grow().Into(FIELD(monsterName_)),
                          Widget().Width(12)))
                    .Padding(18, 0)
                    .Size(340, 62);
  // OnClick_Synthesis is passed without Bind because it uses nothing of the menu.
  Widget name_frame =
      Row(MedalButton("status", "詳細", Bind(this, &MonsterMenu::OnClick_OpenStatus), 62)
              .Named("statusButton"),
          std::move(name),
          LeadingTo(SceneLoadManager::SceneNameMonsterFusion,
                    MedalButton("fusion", "融合", &MonsterMenu::OnClick_Synthesis, 62))
              .Into(FIELD(fusionButton_)))
          .Padding({0, 8, 0, 0});

  Widget meters =
      Column(satiety_.Layout("satiety", "満腹度", kEmber),
             stamina_.Layout("stamina", "スタミナ", kLeaf), mood_.Layout("mood", "ごきげん", kRose))
          .Spacing(3);
  // Both duty buttons are built, though a monster can use only one at a time: registering needs
  // its encroachment flag clear, cancelling needs it set.
  Widget commands =
      Row(command("meal", "ごはん", &MonsterMenu::OnClick_Meal).Into(FIELD(mealButton_)),
          command("play", "あそぶ", &MonsterMenu::OnClick_Play).Into(FIELD(playButton_)),
          command("mischief", "いたずら", &MonsterMenu::OnClick_Mischief)
              .Hidden()
              .Into(FIELD(mischiefButton_)),
          OffOrOn(OutingPlanner::maker != nullptr,
                  command("go_out", "おでかけ", &MonsterMenu::OnClick_Exploration))
              .Into(FIELD(goOutButton_)),
          command("encroachment", "侵蝕担当", &MonsterMenu::OnClick_SetEncroachment)
              .Into(FIELD(setEncroachmentButton_)),
          command("encroachment_cancel", "担当解除", &MonsterMenu::OnClick_CancelEncroachment)
              .Into(FIELD(cancelEncroachmentButton_)),
          command("unsummon", "使役解除", &MonsterMenu::OnClick_CancelSummon)
              .Into(FIELD(unSummonButton_)),
          command("goodbye", "おわかれ", &MonsterMenu::OnClick_MonsterExile)
              .Into(FIELD(goodbyeButton_)))
          .Spacing(6)
          .Into(FIELD(commands_));
  // Closing goes through the room, which owns the selection, and does not hide the bar directly.
  // The scene is looked up at the tap, not kept from the time of building.
  Widget command_frame =
      Stack(Plate(Row(std::move(meters), std::move(commands)).Spacing(18))
                .Padding({20, 14, 34, 14})
                .Holding(CloseButton([] { RoomScene::instance()->ReleaseCurrentMonster(); })
                             .At(kTopRight, 22, 24)
                             .Into(FIELD(releaseButton_))))
          .Padding({0, 0, 0, 8});

  // The frames and arrows start at their CLOSE offsets and the whole area starts hidden, so
  // opening the bar means both showing it and moving its parts.
  return Area(std::move(name_frame)
                  .At(kTop, 0, DEF_NAME_FRAME_CLOSE_Y)
                  .Into(FIELD(monsterNameFrame_)),
              arrow("arrow_left", &MonsterMenu::OnClick_PrevMonster, DEF_LEFT_ARROW_CLOSE_X)
                  .Into(FIELD(monsterLeftArrow_)),
              arrow("arrow_right", &MonsterMenu::OnClick_NextMonster, DEF_RIGHT_ARROW_CLOSE_X)
                  .Into(FIELD(monsterRightArrow_)),
              std::move(command_frame)
                  .At(kBottom, 0, DEF_COMMAND_FRAME_CLOSE_Y)
                  .Into(FIELD(monsterCommandFrame_)))
      .Fill()
      .With<ui::Group>()
      .Into(canvasGroup_)
      .Hidden();
}

}  // namespace dovra
