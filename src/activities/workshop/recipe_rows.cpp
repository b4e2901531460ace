/*
 * Fills the two kinds of row used for recipes: one for a recipe item, one for a single recipe.
 * Both look up possession in the shared data store when they are set, so a row shows the state of
 * that moment and has to be set again after a change. A row whose subject cannot be shown is
 * emptied through ResetItem, which also drops the selection.
 */
#include "activities/workshop/recipe_rows.h"

#include "data/dovra_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "panels/list/generic_item_list.h"
#include "platform/format.h"
#include "skin/theme.h"

namespace dovra {
namespace {

DovraDataManager& Store() { return *DovraDataManager::instance(); }

constexpr char kCanMake[] = "作成可能";

}  // namespace

void RecipeItemListItem::SetView(const ItemPossessionData& item_data, int limit) {
  // The master data is tested first because the code below dereferences it. The count comes from
  // the store and not from the record passed in, so an outdated record cannot show an item that is
  // used up.
  if (!item_data.MstData || Store().GetStackItemPossesionNum(item_data.MstItemID()) <= 0) {
    return ResetItem();
  }
  nameText_->SetText(item_data.ItemName());
  numText_->SetText(Format("{0}/{1}", item_data.PossessionNum(), limit));
  canMake_ = Store().CheckRacipeItemMakes(*item_data.MstData);
  makeInfoText_->SetText(canMake_ ? kCanMake : "");
  ShowItemIcon(item_data.MstData, *iconImage_);
  SetID(item_data.MstItemID());
  currentData_ = item_data;
}

void RecipeItemListItem::ResetItem() {
  for (const auto& text : {nameText_, numText_, makeInfoText_}) text->SetText("");
  iconImage_->SetSprite({});
  currentData_ = {};
  canMake_ = false;
  SetSelect(false);
}

void RecipeListItem::SetView(std::shared_ptr<const MstRecipeData> recipe) {
  const auto target = Store().GetItemPossessionData(recipe->target_type, recipe->mst_target_id,
                                                    recipe->target_level);
  // The row shows the product's name and count, so it has nothing to show without one.
  if (!target) return ResetItem();
  nameText_->SetText(
      Format("【{0}】{1}", ConstSetting::RecipeTypeStrings[recipe->Type], target->ItemName()));
  const int capacity = Store().GetItemCapacity();
  numText_->SetText(Format("{0}/{1}", target->PossessionNum(), capacity));
  // The warning colour starts at the limit itself: with room for 99, a count of 98 is still normal
  // and 99 is not.
  numText_->SetColor(target->PossessionNum() < capacity ? skin::kInk : skin::kWarning.color);
  makeInfoText_->SetText(Store().CheckRecipeMaterials(*recipe) ? kCanMake : "");
  ShowItemIcon(target->MstData, *iconImage_);
  // Moved last, since the lines above still read the recipe.
  currentRecipe_ = std::move(recipe);
}

void RecipeListItem::SetSelect(bool selected) {
  SetButtonEnable(!selected);
  SimpleSelectedButton::SetSelect(selected);
}

void RecipeListItem::ResetItem() {
  for (const auto& text : {nameText_, numText_, makeInfoText_}) text->SetText("");
  iconImage_->SetSprite({});
  currentRecipe_ = nullptr;
  // Also makes the button tappable again; a row reused after being chosen would otherwise go on
  // ignoring taps.
  SetSelect(false);
}

}  // namespace dovra
