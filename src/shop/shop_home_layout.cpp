/*
 * Builds the shop's home view: the clerk at the lower left, and at the right a panel with the
 * player's money over two tiles for the item shop and the gacha. The buttons run the actions
 * handed to the constructor.
 */
#include "shop/shop_home.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// Two currencies, one above the other: their icons and names, and beside them the text that
// holds both amounts.
Widget Purse(const char* first_icon, const char* first, const char* second_icon, const char* second,
             Ref<ui::Text>& amounts, std::string_view name) {
  // The height of 34 must match the line height set for the amounts below. With no spacing the
  // second caption starts at 34, just where the second line of the text does.
  const auto caption = [](const char* icon, const char* text) {
    return Row(Icon(icon, 28), Label(text, kStrong)).Spacing(8).Height(34);
  };
  return Inset(Row(Column(caption(first_icon, first), caption(second_icon, second)).Spacing(0),
                   Paragraph("", kStrong, Align::End)
                       .Configure<ui::Text>([](ui::Text& text) {
                         // A line as tall as a caption beside it.
                         text.EditStyle().line_spacing = 34.0f / kStrong.size;
                       })
                       .Grow()
                       .Into(amounts, name))
                   .Spacing(12))
      .Padding({14, 8, 16, 8});
}

}  // namespace

Widget ShopHome::Layout() {
  // The order within each pair must match the lines that UpdateMoneyFrame writes, or an amount
  // would stand beside the wrong name.
  Widget counter = Panel(Column(Label("所持金", kHeading),
                                Purse("zec", "ZEC", "maou_point", "まおうP", FIELD(zecText_)),
                                Purse("vel", "VEL", "vel_free", "Free VEL", FIELD(velText_)),
                                Button("VELをチャージ", openCharge_).Named("chargeButton"))
                             .Spacing(10)
                             .Width(400));
  Widget choices =
      Row(TileButton("shop", "アイテム", openItems_).Size(192, 132).Named("itemShopButton"),
          TileButton("gacha", "ガチャ", openGacha_).Size(192, 132).Named("gachaButton"))
          .Spacing(16);
  return Area(Area(Art("art/shop_clerk").At(kBottom))
                  .Size(460, 560)
                  .At(kBottomLeft, 90, 0)
                  .Into(FIELD(jackRan_)),
              Column(std::move(counter), std::move(choices)).Spacing(18).At(kRight, -56, -24))
      .Fill();
}

}  // namespace dovra
