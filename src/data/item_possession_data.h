#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/master/mst_item.h"
#include "core/const_setting.h"
#include "data/furniture_possession_data.h"
#include "net/trn/item.h"

namespace dovra {

// One row of an item list: a master item with what the player holds of it. It shares the store's
// records, so its counts follow them, down to 0 when the last one is gone.
struct ItemPossessionData {
  int ItemLv = 0;  // of a furniture row
  ConstSetting::ItemType Type = ConstSetting::ItemType::Unknown;
  std::shared_ptr<const trn::StackItemData> ItemData;            // null unless a held stack
  std::shared_ptr<const FurniturePossessionData> FurnitureData;  // null unless held furniture
  std::shared_ptr<const MstItemData> MstData;                    // null in an empty row

  ItemPossessionData() = default;
  ItemPossessionData(std::shared_ptr<const MstItemData> item,
                     std::shared_ptr<const trn::StackItemData> stack);
  ItemPossessionData(std::shared_ptr<const MstItemData> furniture, int level,
                     std::shared_ptr<const FurniturePossessionData> pieces);

  // Refills the row from the arguments of either constructor.
  void UpdateData(auto... parts) { *this = ItemPossessionData(std::move(parts)...); }

  int MstItemID() const { return MstData ? MstData->id : 0; }
  std::string ItemName() const;
  int PossessionNum() const;
  // How many may be sold, sent or used up: placed furniture does not count.
  int PossessionFreeNum() const;

  static std::string MakeFurnitureName(const std::string& item_name, int level);
};

using ItemRows = std::vector<ItemPossessionData>;

}  // namespace dovra
