/*
 * Looks an item's rarity up in the table that its prize type names, while a monster brings its
 * rarity along in the prize.
 */
#include "content/master/prize_rarity.h"

#include "content/master/master_data.h"

namespace dovra {

int Rarity(const trn::GachaLineUpData& prize) {
  std::shared_ptr<const MstItemData> item;
  switch (prize.type) {
    case ConstSetting::GachaLineUpType::StackItem:
      item = MasterData::GetStackItemData(prize.item_id);
      break;
    case ConstSetting::GachaLineUpType::FurnitureItem:
      item = MasterData::GetFurnitureItemData(prize.item_id);
      break;
    default:
      // A type number outside the enumeration ends here too.
      return prize.monster_rarity;
  }
  return item ? item->rarity : 0;
}

}  // namespace dovra
