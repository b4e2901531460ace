#pragma once

#include <memory>

#include "content/master/mst_recipe.h"
#include "data/item_possession_data.h"
#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

namespace ui {
class Image;
}

// A recipe item in the recipe panel: its name, how many are held of how many fit, and whether any
// of its recipes can be made now.
class RecipeItemListItem : public SimpleSelectedButton, public IListItemBase {
 public:
  Widget Layout();

  // Stays empty for an item that is not held.
  void SetView(const ItemPossessionData& item_data, int limit);
  void ResetItem() override;

  bool CanMake() const { return canMake_; }
  // A copy, since whoever is handed one may release the row.
  ItemPossessionData CurrentData() const { return currentData_; }

 private:
  Ref<ui::Text> nameText_, numText_, makeInfoText_;
  Ref<ui::Image> iconImage_;
  ItemPossessionData currentData_;
  bool canMake_ = false;
};

// One recipe of the chosen recipe item: its type and product, how many of the product are held,
// and whether its materials are.
class RecipeListItem : public SimpleSelectedButton, public IListItemBase {
 public:
  Widget Layout();

  // Stays empty for a recipe whose product the master data lacks.
  void SetView(std::shared_ptr<const MstRecipeData> recipe);
  void ResetItem() override;
  // The chosen recipe's row ignores taps.
  void SetSelect(bool selected) override;

  std::shared_ptr<const MstRecipeData> CurrentRecipe() const { return currentRecipe_; }

 private:
  Ref<ui::Text> nameText_, numText_, makeInfoText_;
  Ref<ui::Image> iconImage_;
  std::shared_ptr<const MstRecipeData> currentRecipe_;
};

}  // namespace dovra
