/*
 * Fills a row of the item shop from an entry to buy or an item to sell, leaving the common part to
 * GenericItemList. Price, currency name and icon follow the shop's static currency at the moment
 * of the call, so a row must be set again after that changes.
 */
#include "shop/trade/shop_item_list.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/format.h"
#include "shop/trade/shop_buying_and_selling.h"
#include "skin/pictures.h"

namespace dovra {

using Shop = ShopBuyingAndSelling;

int CurrentPrice(const MstShopData& shop) {
  switch (Shop::CurrentMoneyType) {
    case Shop::MoneyType::Vel:
      return shop.purchase_vel;
    case Shop::MoneyType::MaouPoint:
      return shop.purchase_maou_point;
    default:
      return shop.purchase_zec;
  }
}

void ShopItemList::SetView(const ShopLineUpData& line_up, int item_cap,
                           const ItemPossessionData* item) {
  shopLineUp_ = line_up;
  if (item) {
    GenericItemList::SetView(*item, item_cap);
  } else {
    ViewText(line_up.MstItem, 0, item_cap);
  }
  const int set = line_up.ShopData->purchase_num;
  // A set of 5 shows "x5"; a single item gets an empty text, which also removes what the row
  // showed before.
  setNumText_->SetText(set > 1 ? Format("x{0}", set) : "");
  SetPrice(CurrentPrice(*line_up.ShopData));
}

void ShopItemList::SetView(const ItemPossessionData& item, int item_cap) {
  GenericItemList::SetView(item, item_cap);
  SetPrice(item.MstData->zec_sale);
}

void ShopItemList::SetPrice(int price) {
  priceText_->SetText(Format("{0:#,0} {1}", price, Shop::CurrentMoneyName()));
  priceIcon_->SetSprite(skin::IconSprite(Shop::CurrentMoneyIcon()));
}

void ShopItemList::ResetItem() {
  // The entry and the set size belong to buying rows, and the selling SetView does not touch them,
  // so they are cleared here.
  shopLineUp_.reset();
  setNumText_->SetText("");
  GenericItemList::ResetItem();
}

}  // namespace dovra
