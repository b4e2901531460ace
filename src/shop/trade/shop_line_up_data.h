#pragma once

#include <memory>

#include "content/master/mst_item.h"
#include "content/master/mst_shop.h"
#include "core/const_setting.h"

namespace dovra {

// One row of the shop's buying side: an entry of the shop's tables and the item that it sells.
struct ShopLineUpData {
  ConstSetting::ItemType ItemType = ConstSetting::ItemType::Stack;
  std::shared_ptr<const MstShopData> ShopData;
  std::shared_ptr<const MstItemData> MstItem;

  ShopLineUpData(std::shared_ptr<const MstShopData> shop, std::shared_ptr<const MstItemData> item)
      : ItemType(item->FurnitureType() ? ConstSetting::ItemType::Furniture
                                       : ConstSetting::ItemType::Stack),
        ShopData(std::move(shop)),
        MstItem(std::move(item)) {}

  int ShopID() const { return ShopData->id; }
};

}  // namespace dovra
