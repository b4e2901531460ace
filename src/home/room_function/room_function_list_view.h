#pragma once

#include <string>

#include "util/list_manager.h"

namespace dovra {

namespace ui {
class Image;
class Text;
}  // namespace ui

// One cell of the function list: the function's icon, its name and its value. A tap opens it.
class RoomFunctionListItem : public Component, public IListItemBase {
 public:
  explicit RoomFunctionListItem(Callback<void(int)> on_click) : onClick_(std::move(on_click)) {}
  Widget Layout();

  void SetView(int mst_function_id, const std::string& name, const std::string& icon);
  void ResetItem() override;

  int MstFunctionID() const { return mstFunctionID_; }

 private:
  void OnClick_Item() { onClick_(mstFunctionID_); }

  Callback<void(int)> onClick_;
  Ref<ui::Image> functionIcon_;
  Ref<ui::Text> functionName_;
  int mstFunctionID_ = 0;
};

// The list of the house's room functions: nine cells in id order, those of functions that the house
// lacks, and those of the ids beyond 6, left empty.
class RoomFunctionListView : public Component {
 public:
  static constexpr int kCells = 9;

  // `on_select` gets the id of the tapped function.
  explicit RoomFunctionListView(Callback<void(int)> on_select) : onSelect_(std::move(on_select)) {}
  Widget Layout();

  // Builds the list anew from the store.
  void SetView();

 private:
  Callback<void(int)> onSelect_;
  Ref<Node> cells_;
  ListManager<RoomFunctionListItem> functionListManager_;
  ListManager<Node> emptyListManager_;
};

}  // namespace dovra
