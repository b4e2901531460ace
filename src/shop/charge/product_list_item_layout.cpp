/*
 * Builds one product row and fills the fields that SetView and ResetItem later write to.
 */
#include "shop/charge/product_list_item.h"
#include "skin/kit.h"
#include "util/text_width_scroller.h"

namespace dovra {

using namespace skin;

Widget ProductListItem::Layout() {
  Widget words =
      Column(Row(Make<TextWidthScroller>(Label("", kStrong).Into(FIELD(nameText_))).Grow(),
                 Label("", kStrong, Align::End).Width(100).Into(FIELD(priceText_)))
                 .Spacing(6),
             Label("", kSmall).Into(FIELD(discriptionText_)))
          .Spacing(2)
          .Grow();
  // The lambda looks up on_select at the tap, not now, so the panel can set it after the layout
  // and replace it whenever the row is reused.
  return Pressable(
             Card(Row(Picture(56, 56).Into(FIELD(itemIconImage_)), std::move(words)).Spacing(10))
                 .Padding({10, 6, 14, 6}),
             Bind(this, [this] { on_select(); }), Cue::Select)
      .Height(76)
      .Named("productRow");
}

}  // namespace dovra
