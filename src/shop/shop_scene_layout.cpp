/*
 * Builds the shop scene's tree of widgets and ties it to the scene. Into(FIELD(...)) leaves the
 * scene a reference to a built part, and the bound callbacks let the home, trade and gacha views
 * ask the scene for a change of view instead of knowing one another.
 */
#include "shop/charge/product_diarog.h"
#include "shop/charge/product_panel.h"
#include "shop/gacha/shop_gacha.h"
#include "shop/shop_home.h"
#include "shop/shop_scene.h"
#include "shop/trade/shop_buying_and_selling.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ShopScene::Layout() {
  using Self = ShopScene;
  // The button sits in a Row of its own so that leftButtonFrame_ covers the button alone; the
  // ribbon has a separate field and can be shown or hidden apart from it.
  Widget title = Row(Row(MenuButton("back", "もどる", Bind(this, &Self::OnClick_ReturmHome))
                             .Named("backShopButton"))
                         .Into(FIELD(leftButtonFrame_)),
                     Ribbon("魔界ショップ").Width(320).Into(FIELD(titleRibbon_)))
                     .At(kTopLeft, 18, -10);
  Widget exit =
      Row(MenuButton("home", "ホーム", Bind(this, &Self::OnClick_ExitShop)).Named("backHomeButton"))
          .At(kTopRight, -18, -10)
          .Into(FIELD(rightButtonFrame_));
  // The order of the arguments is the stacking order, later ones on top: title and exit follow the
  // three filling views so that these do not cover them. The names given to Shell must keep the
  // order in which Shell declares them, or this does not compile.
  return Screen(
      Layer::Screen, Backdrop("art/shop").Into(FIELD(bgImage_)),
      Wash(kInk.WithAlpha(0.55f)).Into(FIELD(ornament_)),
      Make<ShopHome>(Bind(this, &Self::OnClick_ShopMode), Bind(this, &Self::OnClick_GachaMode),
                     Bind(this, &Self::OnClick_OpenProductPanel))
          .Fill()
          .Into(FIELD(homeMode_)),
      Make<ShopBuyingAndSelling>(Bind(this, &Self::OnClick_OpenProductPanel))
          .Fill()
          .Into(FIELD(shopMode_)),
      Make<ShopGacha>(
          ShopGacha::Shell{.OnClick_ReturmHome = Bind(this, &Self::OnClick_ReturmHome),
                           .OnClick_OpenProductPanel = Bind(this, &Self::OnClick_OpenProductPanel),
                           .ViewBiginGachaMode = Bind(this, &Self::ViewBiginGachaMode),
                           .ViewGachaMode = Bind(this, &Self::ViewGachaMode),
                           .OutOrnament = Bind(this, &Self::OutOrnament),
                           .InOrnament = Bind(this, &Self::InOrnament)})
          .Fill()
          .Into(FIELD(gachaMode_)),
      std::move(title), std::move(exit),
      // Over everything else of the shop.
      Make<ProductPanel>().Into(FIELD(productPanel_)),
      Make<ProductDiarog>().Into(FIELD(productDiarog_)));
}

}  // namespace dovra
