#pragma once

#include <optional>
#include <string>

#include "data/item_possession_data.h"
#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

class LayoutScene;
namespace ui {
class LongPress;
}

// One row of the editor's furniture list: a piece of furniture, or a backdrop, wall or floor, with
// how many are free of how many are held. A furniture row is taken by a long press, the others by
// a tap.
class FurnitureListItem : public SimpleIdButton, public IListItemBase {
 public:
  static constexpr float longPushTime = 0.3f;

  Widget Layout();

  // Each fill names the editor that the row asks.
  void ViewItem(Ref<LayoutScene> layout_scene, const ItemPossessionData& item_data);
  // A row that stands for no item: no backdrop, the default wall or floor, or no wall (-1).
  void DefaultViewItem(Ref<LayoutScene> layout_scene, int subcategory_id, int default_id,
                       const std::string& name);
  void UpdateNum();
  void ResetItem() override;

  void OnClick_ListItem();

  int itemID() const { return itemID_; }
  int itemSubCategoryID() const { return itemSubCategoryID_; }
  int freeNum() const { return freeNnum_; }
  std::string name() const;

 private:
  void AddFurniture();
  void OnClick_OpenInfo();

  Ref<LayoutScene> layoutScene_;
  Ref<Node> infoButton_;
  Ref<ui::Image> itemIconImage_;
  Ref<ui::Text> nameText_, numText_;
  Ref<ui::LongPress> longPress_;
  int itemID_ = 0;
  int itemSubCategoryID_ = 0;
  int itemLevel_ = 0;
  int freeNnum_ = 0;
  std::optional<ItemPossessionData> CurrentItemData_;
};

}  // namespace dovra
