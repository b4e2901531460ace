#pragma once

#include <optional>

#include "panels/list/generic_item_list.h"
#include "shop/trade/shop_line_up_data.h"

namespace dovra {

// A row of the item shop: the item with what is held of it, and its price in the currency of
// the moment; on the buying side also the number of items in a set.
class ShopItemList : public GenericItemList {
 public:
  Widget Layout();

  // A row to buy from, with what is held of the item, if any.
  void SetView(const ShopLineUpData& line_up, int item_cap, const ItemPossessionData* item);
  // A row to sell from.
  void SetView(const ItemPossessionData& item, int item_cap) override;
  void SetPrice(int price);
  void ResetItem() override;

  const std::optional<ShopLineUpData>& ShopLineUp() const { return shopLineUp_; }

 private:
  Ref<ui::Text> priceText_;
  Ref<ui::Text> setNumText_;
  Ref<ui::Image> priceIcon_;
  std::optional<ShopLineUpData> shopLineUp_;
};

// The price of a set in the currency of the moment; 0 when the entry does not sell for it.
int CurrentPrice(const MstShopData& shop);

}  // namespace dovra
