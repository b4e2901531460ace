/*
 * Builds the row's widgets: a picture of 56 by 56 beside the name and ranks, with two small
 * buttons below them, all inside one pressable card.
 */
#include "activities/exploration/exploration_place_list_item.h"
#include "skin/kit.h"
#include "util/text_width_scroller.h"

namespace dovra {

using namespace skin;

Widget ExplorationPlaceListItem::Layout() {
  Widget facts = Column(Make<TextWidthScroller>(Label("", kSmallStrong).Into(FIELD(placeName_))),
                        Label("", kFine).Into(FIELD(placeRank_)))
                     .Spacing(0);
  // The handlers read on_conditions and on_info at the tap, so ShowRow can assign them after this
  // layout and replace them on a later fill.
  Widget buttons =
      Row(SmallButton("条件", Bind(this, [this] { on_conditions(); })).Named("conditionsButton"),
          SmallButton("詳細", Bind(this, [this] { on_info(); })).Named("placeInfoButton"))
          .Spacing(4);
  return Pressable(Card(Row(Picture(56, 56).Into(FIELD(placeImage_)),
                            Column(std::move(facts), std::move(buttons)).Spacing(6).Grow())
                            .Spacing(8))
                       .Padding({10, 6, 10, 8}),
                   {}, Cue::Select)
      .Height(100)
      .Named("placeRow");
}

}  // namespace dovra
