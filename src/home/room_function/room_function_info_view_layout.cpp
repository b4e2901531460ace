/*
 * Builds the widget trees of the information view and of its two kinds of row. Labels start empty,
 * and FIELD keeps a reference to each part that changes later, so the setters have nothing to
 * write to until Layout has run. Parts that depend on the data, such as the countdown, the buttons
 * and the tabs, start hidden. The view's Layout also ties its two list managers to the columns it
 * has just made.
 */
#include "content/widgets/furniture_icon_view.h"
#include "core/game_clock.h"
#include "data/timer_data.h"
#include "engine/ui/scroll_view.h"
#include "home/room_function/room_function_info_view.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"
#include "util/text_width_scroller.h"

namespace dovra {

using namespace skin;

Widget RoomEffectListItem::Layout() {
  Widget what = Column(Label("", kSmallStrong).Into(FIELD(titleText_)),
                       Label("", kFine).Hidden().Into(FIELD(itemNameText_)))
                    .Spacing(0);
  // The clock icon and the countdown sit in one hidden row, so switching timeField_ shows or hides
  // both together.
  Widget time = Row(Icon("clock", 20),
                    CountdownLabel(GameClock::NowTime, TimerData::FormatTimeLeft, kFine, Align::End)
                        .Into(FIELD(timeText_)))
                    .Spacing(4)
                    .Hidden()
                    .Into(FIELD(timeField_));
  // The amount has a fixed width of 110 and is aligned to its end, while the titles take up the
  // slack. Amounts therefore line up from row to row, whether or not a countdown stands before
  // them.
  return Card(Row(std::move(what).Grow(), std::move(time),
                  Label("", kStrong, Align::End).Width(110).Into(FIELD(effectNumText_)))
                  .Spacing(8))
      .Padding({14, 2, 14, 4})
      .MinSize(0, 40)
      .Named("effectRow");
}

Widget RoomBoostItemListItem::Layout() {
  Widget facts =
      Column(Make<TextWidthScroller>(Label("", kSmallStrong).Into(FIELD(itemNameText_))),
             Label("", kSmall).Into(FIELD(effectText_)), Label("", kFine).Into(FIELD(itemNumText_)))
          .Spacing(0);
  // Hidden at first, so a row that has not been filled offers nothing to press while mstItemID_
  // and functionID_ are still 0.
  Widget buttons =
      Row(IconButton("info", Bind(this, &RoomBoostItemListItem::OnClick_OpenItemInfo), Cue::Normal,
                     44),
          SmallButton("使用", Bind(this, &RoomBoostItemListItem::OnClick_UseItem)).Named("useItem"))
          .Spacing(6)
          .Hidden()
          .Into(FIELD(useButton_));
  return Card(Row(Picture(56, 56).Into(FIELD(itemIconImage_)), std::move(facts).Grow(),
                  std::move(buttons))
                  .Spacing(10))
      .Padding({10, 4, 12, 6})
      .Height(84)
      .Named("boostItemRow");
}

Widget RoomFunctionInfoView::Layout() {
  Widget heading = Plate(Row(Label("", kLightStrong).Grow().Into(FIELD(functionNameText_)),
                             Label("", kBanner, Align::End).Into(FIELD(functionNumText_))))
                       .Padding(18, 2)
                       .Height(52);
  // The height is fixed, so a long description scrolls inside the panel instead of pushing the
  // effect list down.
  Widget furniture =
      Inset(Row(Make<FurnitureIconView>().Size(140, 120).Into(FIELD(itemView_)),
                Column(Make<TextWidthScroller>(Label("", kStrong).Into(FIELD(itemNameText_))),
                       Scroll(Paragraph("", kSmall).Into(FIELD(itemInfoText_))).Grow())
                    .Spacing(4)
                    .Grow())
                .Spacing(10)
                .Across(Placing::Stretch))
          .Height(144);
  Widget effects = Scroll(Column().Spacing(5).Into(FIELD(effectList_))).Grow();

  // Each tab is keyed by an item function id, the kind of id that OnClick_BoostTab and GetItemData
  // take.
  const TabStrip::Tabs tabs{
      {ConstSetting::StackItemFunctionID::ActivatBreaker, "ブレーカー起動"},
      {ConstSetting::StackItemFunctionID::BoostMonsterCapacity, "魔力ブースト"}};
  // The list and the message for an empty one share the same space, and the message starts hidden.
  Widget items =
      Inset(
          Stack(Scroll(Column().Spacing(6).Into(FIELD(itemList_))).Into(FIELD(itemListScrollRect_)),
                CenteredLabel("強化に使えるアイテムを持っていません。", kCaption)
                    .Hidden()
                    .Into(FIELD(noItemView_))))
          .Grow();
  Widget boosts = Column(Label("強化アイテム", kHeading),
                         Make<TabStrip>(Bind(this, &RoomFunctionInfoView::OnClick_BoostTab), tabs)
                             .Hidden()
                             .Into(FIELD(boostBreakerTabSet_)),
                         std::move(items))
                      .Spacing(8);

  // These calls must follow the expressions above, which are what fill effectList_ and itemList_.
  roomEffectListManager_.SetParent(effectList_);
  roomBoostListManager_.SetParent(itemList_);
  // A boost row cannot be built without its use action, so the factory hands the view's own onUse_
  // to each row it makes.
  roomBoostListManager_.SetChildPrefab(
      Bind(this, [this] { return Make<RoomBoostItemListItem>(onUse_); }));
  return Row(Column(std::move(heading), std::move(furniture), std::move(effects))
                 .Spacing(8)
                 .Width(420),
             std::move(boosts).Grow())
      .Spacing(16)
      .Across(Placing::Stretch)
      .Fill()
      .Hidden();
}

}  // namespace dovra
