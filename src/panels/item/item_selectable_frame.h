#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace dovra {

// A slot that shows what the player has chosen for one purpose, with buttons to choose and to
// remove: Make<ItemSelectableFrame>("なし", Bind(this, &Panel::OnClick_SelectItem)).
class ItemSelectableFrame : public Component {
 public:
  // `on_select` opens a picker, whose callback fills the slot. `on_removed` runs after the remove
  // button has emptied it.
  ItemSelectableFrame(std::string default_name, Action on_select, Action on_removed = {});
  Widget Layout();

  // The id is the owner's to define: an item, a monster or an amount. 0 is nothing.
  void SetSelectItem(int id, std::string name);
  void OnClick_RemoveItem();

  int CurrentItemID() const { return currentItemID_; }
  void SetCurrentItemID(int id) { currentItemID_ = id; }
  const std::string& CurrentItemName() const { return selectedItemNameText_->text(); }

  bool SelecterEnable() const { return selectButton_->interactable(); }
  void SetSelecterEnable(bool enable);

 private:
  Ref<ui::Button> selectButton_, removeButton_;
  Ref<ui::Text> selectedItemNameText_;
  std::string defaultItemName_;
  Action on_select_, on_removed_;
  int currentItemID_ = 0;
};

}  // namespace dovra
