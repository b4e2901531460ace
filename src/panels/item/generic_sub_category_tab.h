#pragma once

#include "util/simple_buttons.h"

namespace dovra {

// A tab with the icon of an item sub-category before its title, when there is one.
class GenericSubCategoryTab : public SimpleTextButton {
 public:
  GenericSubCategoryTab();
  Widget Layout();

  // The icon is that of the sub-category `icon_id`, or without one that of `id`.
  void SetID(int id, int icon_id) override;

 private:
  Ref<ui::Image> categoryIcon_;
};

}  // namespace dovra
