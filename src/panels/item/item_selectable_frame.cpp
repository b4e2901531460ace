/*
 * Shows a chosen name with a button to pick and one to remove. The slot keeps only an id and the
 * text on screen; the owner fills it through SetSelectItem, and the remove button brings back the
 * default name.
 */
#include "panels/item/item_selectable_frame.h"

#include "skin/kit.h"

namespace dovra {

using namespace skin;

ItemSelectableFrame::ItemSelectableFrame(std::string default_name, Action on_select,
                                         Action on_removed)
    : defaultItemName_(std::move(default_name)),
      on_select_(std::move(on_select)),
      on_removed_(std::move(on_removed)) {}

Widget ItemSelectableFrame::Layout() {
  const auto remove = [this] {
    // Empties the slot first, so the callback already reads an id of 0. A direct call of
    // OnClick_RemoveItem does not run the callback.
    OnClick_RemoveItem();
    on_removed_();
  };
  // A long name takes two lines before it is set smaller, as in the item lists.
  Widget name = NameLabel().Configure<ui::Text>([](ui::Text& text) {
    text.EditStyle().wrap = true;
    text.EditStyle().line_spacing = 1.1f;
  });
  Widget slot =
      Inset(Row(std::move(name).Grow().Into(FIELD(selectedItemNameText_)),
                SmallButton("選択", on_select_).Into(FIELD(selectButton_)),
                SmallButton("はずす", Bind(this, remove), Cue::Cancel).Into(FIELD(removeButton_)))
                .Spacing(8))
          .Padding({16, 9, 9, 8})
          .MinSize(440, 0);
  selectedItemNameText_->SetText(defaultItemName_);
  return slot;
}

void ItemSelectableFrame::SetSelectItem(int id, std::string name) {
  currentItemID_ = id;
  selectedItemNameText_->SetText(std::move(name));
}

void ItemSelectableFrame::OnClick_RemoveItem() {
  // With nothing chosen the text is left alone, even if the owner has set a name along with an id
  // of 0.
  if (currentItemID_ > 0) SetSelectItem(0, defaultItemName_);
}

void ItemSelectableFrame::SetSelecterEnable(bool enable) {
  // Both buttons change together, since SelecterEnable reads only the select button.
  selectButton_->SetInteractable(enable);
  removeButton_->SetInteractable(enable);
}

}  // namespace dovra
