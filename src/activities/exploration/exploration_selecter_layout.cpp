/*
 * Builds the widget tree of the outing planner and binds its buttons to the handlers of
 * ExplorationSelecter. From top to bottom it holds the monster, the lines for place, time and
 * support item, the costs, and a footer with the warning. SetView, ShowMonster and SetPlaceStatus
 * write to the FIELD references filled here, so the layout has to be built before they run. The
 * panel starts hidden until SetView opens it.
 */
#include "activities/exploration/exploration_place_selecter.h"
#include "activities/exploration/exploration_selecter.h"
#include "data/player_money.h"
#include "panels/item/item_selectable_frame.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

namespace {

// A line of the set-up, with its caption to the left.
Widget Line(std::string caption, Widget content) {
  // The fixed caption width lets the contents of all lines start at the same distance from the
  // left.
  return Row(Label(std::move(caption), kCaption).Width(110), std::move(content).Grow()).Spacing(12);
}

}  // namespace

Widget ExplorationSelecter::Layout() {
  using Self = ExplorationSelecter;
  // The numbers given to this helper are the modes that CostsOf knows. Button and number must
  // agree, since OnClick_SelectMode lights selectTimeButton2_ for mode 2.
  const auto mode = [this](const char* caption, int mode_id) {
    return SmallButton(caption, Bind(this, [this, mode_id] { OnClick_SelectMode(mode_id); }),
                       Cue::Select)
        .With<SimpleSelectedButton>(FrameSprite("tab_selected"))
        .Width(150);
  };

  // The labels start empty and are filled by ShowMonster; SetView has the face icon shown in
  // monsterFaceRect_.
  Widget monster =
      Row(Card(Area().Into(FIELD(monsterFaceRect_))).Size(96, 96),
          Column(
              Row(Label("", kStrong).Into(FIELD(monsterLevelText_)),
                  NameLabel(kStrong).Grow().Into(FIELD(monsterNameText_))),
              Label("", kSmall).Into(FIELD(monsterSkillText_)),
              Row(Icon("stamina", 28), Label("スタミナ", kCaption),
                  Gauge(kLeaf, 26)
                      .Into(FIELD(monsterStaminaSlider_))
                      .Holding(
                          CenteredLabel("", kOutlinedSmall).Fill().Into(FIELD(monsterStaminaText_)))
                      .Grow())
                  .Spacing(6))
              .Spacing(4)
              .Grow(),
          PlayerMoney(Currency::Zec).Named("userZec"))
          .Spacing(16)
          .Across(Placing::Start);

  // Both children lie in one stack. ViewStageInfo shows the large button before a place is chosen,
  // and the name with its two small buttons afterwards.
  Widget place = Stack(
      PrimaryButton("おでかけ場所をえらぶ", Bind(this, &Self::OnClick_OpenSelectPlace))
          .Into(FIELD(placeSelectButton_)),
      Row(NameLabel(kStrong).Grow().Into(FIELD(selectPlaceNameText_)),
          SmallButton("詳細", Bind(this, &Self::OnClick_ShowInfo)).Named("showInfoButton"),
          SmallButton("変更", Bind(this, &Self::OnClick_OpenSelectPlace)).Named("changePlace"))
          .Spacing(8)
          .Into(FIELD(placeStageInfo_)));

  // FIELD supplies two arguments, the reference and its name, which match the last two parameters.
  // The text is taken by reference so that Into fills the member and not a copy.
  const auto cost = [](const std::string& icon, std::string caption, Ref<ui::Text>& text,
                       const char* name) {
    return Row(Icon(icon, 28), Label(std::move(caption), kCaption),
               Label("", kStrong).Grow().Into(text, name))
        .Spacing(6)
        .Grow();
  };
  Widget costs = Inset(Row(cost("clock", "時間", FIELD(timeText_)),
                           cost("stamina", "スタミナ", FIELD(staminaCostText_)),
                           cost("zec", "ZEC", FIELD(zecCostText_)))
                           .Spacing(16))
                     .Padding(16, 8);

  // The warning takes the width that the buttons leave, so the buttons stay in place when its text
  // is empty.
  Widget footer =
      Row(Label("", kWarning).Grow().Into(FIELD(alertText_)),
          CancelButton("やめる", Bind(this, &Self::OnClick_CloseSelecter)).Named("closeSelecter"),
          PrimaryButton("おでかけする", Bind(this, &Self::OnClick_StartExploration))
              .Width(260)
              .Into(FIELD(execButton_)));

  // The item frame also gets SetPlaceStatus, so that the costs can follow a change made in the
  // frame itself. The place selecter is held by this panel and starts hidden like it.
  return Modal("おでかけ",
               Column(std::move(monster), Rule(), Line("場所", std::move(place)),
                      Line("時間", Row(mode("みじかめ", 1).Into(FIELD(selectTimeButton1_)),
                                       mode("ふつう", 2).Into(FIELD(selectTimeButton2_)),
                                       mode("ながめ", 3).Into(FIELD(selectTimeButton3_)))
                                       .Spacing(8)
                                       .Along(Placing::Start)),
                      Line("サポート", Make<ItemSelectableFrame>(
                                           "なし", Bind(this, &Self::OnClick_OpenSelectItemPanel),
                                           Bind(this, &Self::SetPlaceStatus))
                                           .Into(FIELD(itemSelecter_))),
                      std::move(costs), std::move(footer))
                   .Spacing(10)
                   .Width(800))
      .Holding(Make<ExplorationPlaceSelecter>().Into(FIELD(placeSelecter_)))
      .Hidden();
}

}  // namespace dovra
