/*
 * Fills a pooled row with an item's name, count and icon, and empties it again. SetView is for
 * held items and goes through ViewText, which also serves items that are not held.
 */
#include "panels/list/generic_item_list.h"

#include "content/cache_manager.h"
#include "content/master/mst_furniture.h"
#include "platform/format.h"

namespace dovra {

void GenericItemList::SetView(const ItemPossessionData& item, int cap_num) {
  itemPossData_ = item;
  ViewText(item.MstData, item.PossessionNum(), cap_num);
}

void GenericItemList::ViewText(std::shared_ptr<const MstItemData> mst_item, int possession_num,
                               int cap_num) {
  itemData_ = std::move(mst_item);
  // The stored possession takes precedence for the name, so SetView stores it before it calls
  // ViewText. A row that has shown a held item needs ResetItem before a direct ViewText, or the
  // old name stays.
  SetButtonText(itemPossData_.MstData ? itemPossData_.ItemName() : itemData_->name);
  itemNumText_->SetText(Format("{0}/{1}", possession_num, cap_num));
  ShowItemIcon(itemData_, *itemIconImage_);
  node().SetActive(true);
}

void GenericItemList::ResetItem() {
  itemPossData_ = {};
  itemData_ = nullptr;
  SetButtonText("");
  SetSelectEnable(false);
  itemNumText_->SetText("");
  itemIconImage_->SetSprite({});
}

void ShowItemIcon(const std::shared_ptr<const MstItemData>& item, ui::Image& image) {
  if (const auto furniture = AsFurniture(item)) {
    CacheManager::instance()->ShowIconFurniture(furniture->mst_furniture_shape_id, image);
  } else {
    CacheManager::instance()->ShowIconStackItem(item->id, image);
  }
}

}  // namespace dovra
