#pragma once

#include "data/item_possession_data.h"
#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

// One item in a list: its icon, its name, and how many are held out of how many fit.
class GenericItemList : public SimpleTextButton, public IListItemBase {
 public:
  Widget Layout();

  virtual void SetView(const ItemPossessionData& item, int cap_num);
  // For an item that need not be held.
  virtual void ViewText(std::shared_ptr<const MstItemData> mst_item, int possession_num,
                        int cap_num);
  void ResetItem() override;

  // Copies, since whoever is handed one may release the row.
  ItemPossessionData ItemPossData() const { return itemPossData_; }
  std::shared_ptr<const MstItemData> ItemData() const { return itemData_; }

 protected:
  // A long name takes two lines rather than becoming tiny; give it the height of two.
  static Widget ItemName();

  Ref<ui::Text> itemNumText_;
  Ref<ui::Image> itemIconImage_;

 private:
  ItemPossessionData itemPossData_;
  std::shared_ptr<const MstItemData> itemData_;
};

// Shows the icon of a stack item or of a piece of furniture.
void ShowItemIcon(const std::shared_ptr<const MstItemData>& item, ui::Image& image);

}  // namespace dovra
