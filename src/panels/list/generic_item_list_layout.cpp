/*
 * Lays out an item row as a pressable card, with the icon on the left and the name above the
 * count.
 */
#include "panels/list/generic_item_list.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GenericItemList::ItemName() {
  return Label("", kSmallStrong).Configure<ui::Text>([](ui::Text& text) {
    text.EditStyle().wrap = true;
    text.EditStyle().line_spacing = 1.1f;
  });
}

Widget GenericItemList::Layout() {
  Widget name = ItemName();
  Widget count = Row(Label("所持", kFine), Label("", kSmallStrong).Into(FIELD(itemNumText_)))
                     .Along(Placing::End)
                     .Spacing(6);
  // The row's height of 78 less 7 of padding above and below leaves 64. The count takes 25 of
  // that, so 39 remain for the two lines of the name.
  Widget texts =
      Column(std::move(name).Grow().Into(FIELD(titleText_)), std::move(count).Height(25));
  return Pressable(Card(Row(Picture(62, 62).Into(FIELD(itemIconImage_)),
                            std::move(texts).Spacing(0).Height(64).Grow())
                            .Spacing(8))
                       .Padding({10, 7, 12, 7}),
                   {}, Cue::Select)
      .Height(78)
      .Named("itemRow");
}

}  // namespace dovra
