/*
 * Lays out a row with the icon on the left, the name above, and the held count, set size and price
 * below; the texts start empty and are filled through their fields.
 */
#include "shop/trade/shop_item_list.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ShopItemList::Layout() {
  Widget name = ItemName();
  // Row centres its children unless told otherwise; Start keeps the count at the left.
  Widget count = Row(Label("所持", kFine), Label("", kFine).Into(FIELD(itemNumText_)),
                     Label("", kSmallStrong).Into(FIELD(setNumText_)))
                     .Along(Placing::Start)
                     .Spacing(6);
  // The fixed width keeps the prices of different rows aligned, however long the number.
  Widget price = Pill(Row(Picture(22, 22).Into(FIELD(priceIcon_)),
                          Label("", kLightSmall, Align::End).Grow().Into(FIELD(priceText_)))
                          .Spacing(4))
                     .Width(132);
  // A little room under the name, so that its lowest strokes never touch the price.
  Widget texts = Column(std::move(name).Grow().Into(FIELD(titleText_)),
                        Row(std::move(count).Grow(), std::move(price)).Height(24).Spacing(6))
                     .Spacing(2);
  // The press action is empty because the shop gives its tap handler to the list.
  return Pressable(Card(Row(Picture(52, 52).Into(FIELD(itemIconImage_)), std::move(texts).Grow())
                            .Spacing(8))
                       .Padding({8, 3, 10, 3}),
                   {}, Cue::Select)
      .Height(76)
      .Named("shopItemRow");
}

}  // namespace dovra
