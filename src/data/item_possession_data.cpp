/*
 * Builds item rows for stacks and furniture and derives name and counts from the shared records at
 * each call, so nothing has to be refreshed when a count changes.
 */
#include "data/item_possession_data.h"

namespace dovra {

ItemPossessionData::ItemPossessionData(std::shared_ptr<const MstItemData> item,
                                       std::shared_ptr<const trn::StackItemData> stack)
    : Type(ConstSetting::ItemType::Stack), ItemData(std::move(stack)), MstData(std::move(item)) {}

ItemPossessionData::ItemPossessionData(std::shared_ptr<const MstItemData> furniture, int level,
                                       std::shared_ptr<const FurniturePossessionData> pieces)
    : ItemLv(level),
      Type(ConstSetting::ItemType::Furniture),
      FurnitureData(std::move(pieces)),
      MstData(std::move(furniture)) {}

std::string ItemPossessionData::ItemName() const {
  return MstData ? MakeFurnitureName(MstData->name, ItemLv) : std::string();
}

int ItemPossessionData::PossessionNum() const {
  // A row for furniture that is not held has neither record, so it falls through to 0.
  if (FurnitureData) return FurnitureData->AllNum();
  return ItemData ? ItemData->num : 0;
}

int ItemPossessionData::PossessionFreeNum() const {
  // Of 5 pieces with 2 placed, 3 are free; a stack is free as a whole.
  return FurnitureData ? FurnitureData->FreeNum() : PossessionNum();
}

std::string ItemPossessionData::MakeFurnitureName(const std::string& item_name, int level) {
  // Level 2 turns "Chair" into "Chair +2". Level 0 adds nothing, which also keeps the names of
  // stack rows plain.
  return level > 0 ? item_name + " +" + std::to_string(level) : item_name;
}

}  // namespace dovra
