/*
 * Fills one row of the furniture list and passes its choice to the layout scene. ViewItem shows a
 * held item, DefaultViewItem a choice without one, and ResetItem empties the row.
 * itemSubCategoryID_ decides which gesture counts: a long press adds furniture, while a click sets
 * a room's look.
 */
#include "home/layout/furniture_list_item.h"

#include "content/cache_manager.h"
#include "core/dialog/checks.h"
#include "core/dialog/dialog_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/long_press.h"
#include "engine/ui/text.h"
#include "home/layout/layout_scene.h"
#include "panels/list/generic_item_list.h"
#include "platform/format.h"
#include "room/room_manager.h"

namespace dovra {

namespace Sub = ConstSetting::StackItemSubCategory;

void FurnitureListItem::ViewItem(Ref<LayoutScene> layout_scene,
                                 const ItemPossessionData& item_data) {
  layoutScene_ = std::move(layout_scene);
  // Without master data the row keeps what it showed before.
  if (!item_data.MstData) return;
  CurrentItemData_ = item_data;
  const bool furniture = item_data.Type == ConstSetting::ItemType::Furniture;
  itemID_ = item_data.MstItemID();
  itemSubCategoryID_ = furniture ? Sub::Furniture : item_data.MstData->mst_item_subcategory_id;
  itemLevel_ = item_data.ItemLv;
  nameText_->SetText(item_data.ItemName());
  // Needs CurrentItemData_ and itemID_, so both are set above.
  UpdateNum();
  infoButton_->SetActive(true);
  node().SetActive(true);
  ShowItemIcon(item_data.MstData, *itemIconImage_);
}

// Sets no CurrentItemData_, so on a row cleared by ResetItem the count stays blank and no info
// dialog opens.
void FurnitureListItem::DefaultViewItem(Ref<LayoutScene> layout_scene, int subcategory_id,
                                        int default_id, const std::string& name) {
  layoutScene_ = std::move(layout_scene);
  itemID_ = default_id;
  itemSubCategoryID_ = subcategory_id;
  nameText_->SetText(name);
  numText_->SetText("");
  infoButton_->SetActive(false);
  node().SetActive(true);
  CacheManager::instance()->ShowIconItemSubCategory(subcategory_id, *itemIconImage_);
}

void FurnitureListItem::UpdateNum() {
  if (!CurrentItemData_) return;
  const ItemPossessionData& item = *CurrentItemData_;
  // Furniture reports its own free count; for other items the number used in rooms is subtracted.
  // With 5 held and 2 in use the row shows "3/5".
  freeNnum_ = item.Type == ConstSetting::ItemType::Furniture
                  ? item.PossessionFreeNum()
                  : item.PossessionNum() - RoomManager::instance()->GetRoomUseItemNum(itemID_);
  numText_->SetText(Format("{0}/{1}", freeNnum_, item.PossessionNum()));
}

void FurnitureListItem::ResetItem() {
  nameText_->SetText("");
  numText_->SetText("");
  // A press begun on the old content must not add a piece after the row has been emptied.
  longPress_->Cancel();
  itemID_ = itemSubCategoryID_ = itemLevel_ = freeNnum_ = 0;
  CurrentItemData_.reset();
  itemIconImage_->SetSprite({});
  infoButton_->SetActive(false);
}

std::string FurnitureListItem::name() const { return nameText_->text(); }

void FurnitureListItem::AddFurniture() {
  if (itemSubCategoryID_ == Sub::Furniture) layoutScene_->AddPutFurniture(itemID_, itemLevel_);
}

void FurnitureListItem::OnClick_ListItem() {
  if (itemSubCategoryID_ == Sub::Furniture) return;
  // Rows with an id of 0 or below, such as -1 for no wall, skip the count test, as they use up no
  // item.
  if (Refuse(itemID_ > 0 && freeNnum_ <= 0, Format("設置できる{0}を所持していません。", name()))) {
    return;
  }
  layoutScene_->SetRoomResouce(itemSubCategoryID_, itemID_);
}

void FurnitureListItem::OnClick_OpenInfo() {
  if (!CurrentItemData_) return;
  DialogManager::ShowInfoDialog("アイテム詳細", itemIconImage_->sprite(), name(),
                                CurrentItemData_->MstData->description);
}

}  // namespace dovra
