/*
 * Builds the charge window: the two VEL balances, a scrolling grid of products in two columns, and
 * the buttons. It fills the fields that the panel's other methods rely on, so it has to run before
 * SetView.
 */
#include "data/player_money.h"
#include "shop/charge/product_panel.h"
#include "skin/kit.h"
#include "util/easy_cacher.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

Widget ProductPanel::Layout() {
  using Self = ProductPanel;
  // The two follow the store, so a credited purchase shows at once.
  Widget money = Row(Label("有償", kCaption), PlayerMoney(Currency::Vel).Width(190),
                     Label("無償", kCaption), PlayerMoney(Currency::VelFree).Width(190))
                     .Spacing(8);
  Widget rows = Grid(2).Into(FIELD(productListContent_));
  // Has to follow the grid, which fills productListContent_; the list manager puts its rows under
  // that node.
  productListManager_.SetParent(productListContent_);
  Widget buttons =
      Row(CancelButton("閉じる", Bind(this, &Self::OnClick_ClosePanel)).Named("closeProductPanel"),
          PrimaryButton("購入する", Bind(this, &Self::OnClick_BuyVelConfirm))
              .With<SimpleTextButton>()
              .Into(FIELD(buyButton_)))
          .Spacing(28);
  Widget body =
      Column(Row(Spacer(), std::move(money)),
             Inset(Scroll(std::move(rows)).Height(330).Into(FIELD(productListScrollRect_))),
             std::move(buttons))
          .Spacing(12)
          .Width(820);
  // Starts hidden, and SetView opens it only once the store is ready. The EasyCacher sits on the
  // panel itself and is shared by its rows.
  return Modal(
             Window("VELチャージ", std::move(body))
                 .Holding(CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closeCharge")))
      .With<EasyCacher>()
      .Into(ezCacher_)
      .Hidden();
}

}  // namespace dovra
