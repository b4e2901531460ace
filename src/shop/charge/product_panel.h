#pragma once

#include <memory>

#include "content/master/mst_shop.h"
#include "data/receipt_data_manager.h"
#include "engine/ui/scroll_view.h"
#include "panels/sub_panel_base.h"
#include "shop/charge/product_list_item.h"
#include "util/list_manager.h"

namespace dovra {

class EasyCacher;
class SimpleTextButton;
struct CommunicationResponse;

// Where the player buys VEL with real money. Only the products that still fit into the month's
// cap of the player's age bracket can be chosen; the store's own sheet then takes the payment.
class ProductPanel : public SubPanelBase {
 public:
  static constexpr int DEF_UNDER16_LIMIT = 5000;
  static constexpr int DEF_OVER16_LIMIT = 20000;
  // How long the store may take to get ready.
  static constexpr float DEF_STORE_TIME_OUT = 15;
  enum class AgeMode { NoSelect, Under16, Over16, Unlimited };

  Widget Layout();

  // Gets the store ready, then opens the panel; a store that cannot be used is explained instead.
  Task SetView();
  void OnClick_ClosePanel() { ClosePanel(); }

 private:
  void Init();
  void UpdateView();
  // The most that may still be spent this month, or nothing for no cap.
  std::optional<int> AllowedThisMonth() const;
  void OnClick_SelectProduct(Ref<ProductListItem> list_item);
  void OnClick_BuyVelConfirm();
  Task BuyVelConfirm(std::shared_ptr<const MstProductData> product);
  void OnErrorPurchase(ReceiptDataManager::IAPErrorStatus err_status);
  Task OnResultPurchase(CommunicationResponse res_obj, bool status);
  void ClearSelection();

  Ref<EasyCacher> ezCacher_;
  Ref<ui::ScrollView> productListScrollRect_;
  Ref<Node> productListContent_;
  ListManager<ProductListItem> productListManager_;
  Ref<SimpleTextButton> buyButton_;
  Ref<ProductListItem> currentProductListItem_;
  AgeMode myMode_ = AgeMode::NoSelect;
  bool isInit_ = false;
};

}  // namespace dovra
