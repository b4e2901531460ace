/*
 * Lists the recipe items to choose from and hands the chosen one to the action set with
 * SetUseAction. A list is made in two steps: LoadItems takes either the held items of the current
 * tab or the recipe items for a searched product, then Listed narrows them by recipe type and by
 * what can be made. The search dialog feeds both steps, through target_ and through the workshop's
 * shared recipe type, so a search ends by building the list again.
 */
#include "activities/workshop/recipe_select_panel.h"

#include "activities/workshop/serch_dialog_panel.h"
#include "activities/workshop/work_shop_scene.h"
#include "content/master/master_data.h"
#include "core/dialog/checks.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "panels/sub_panel_base.h"
#include "panels/tutorial_row_marker.h"
#include "platform/format.h"
#include "story/tutorial_manager.h"

namespace dovra {
namespace {

using ConstSetting::RecipeType;
namespace Function = ConstSetting::StackItemFunctionID;

DovraDataManager& Store() { return *DovraDataManager::instance(); }

// Every type but Make and Strengthen counts as disintegrating, so the caller has to deal with All
// beforehand.
int RecipeFunction(RecipeType type) {
  switch (type) {
    case RecipeType::Make:
      return Function::MakeRecipe;
    case RecipeType::Strengthen:
      return Function::StrengthenRecipe;
    default:
      return Function::DisintegrateRecipe;
  }
}

}  // namespace

void RecipeSelectPanel::SetView() {
  TutorialManager::AddProgressEvent(Bind(this, &RecipeSelectPanel::SetTutorialView));
  list_.Deselect();
  // The tutorial may have switched the search off during an earlier opening.
  serachButton_->SetInteractable(true);
  namespace Sub = ConstSetting::StackItemSubCategory;
  SetSubCategorysView({Sub::Blueprint, Sub::Demolitionprint});
}

void RecipeSelectPanel::ClosePanel() {
  subPanelComponent_->ClosePanel(&TutorialManager::QuestReview);
}

bool RecipeSelectPanel::isOpened() const { return subPanelComponent_->isOpened(); }

// A tab shows the whole list of its kind.
void RecipeSelectPanel::GetData() { target_.reset(); }

void RecipeSelectPanel::ViewList() {
  const auto category = MasterData::GetMasterItemSubCategory(currentSubCategoryID_);
  // The general note serves when no single kind is chosen or the kind has no master data;
  // otherwise the note names the kind.
  list_.SetEmptyNote(currentSubCategoryID_ == 0 || !category
                         ? "所持しているレシピアイテムはありません。"
                         : Format("所持している\r\n{0}は\r\nありません。", category->name));
  list_.Reload();
  subPanelComponent_->OpenPanel(&TutorialManager::QuestReview);
}

ItemRows RecipeSelectPanel::LoadItems() const {
  // Without a search target the tab decides; with one, the tab's categories are ignored.
  if (!target_) return Store().GetItemPossessionDataList(currentSubCategorys_);
  return Store().GetRecipesForMakeItem(target_->Type, target_->MstItemID(), target_->ItemLv);
}

// By the workshop's type, and to what can be made now when the search asks so.
bool RecipeSelectPanel::Listed(const ItemPossessionData& item) const {
  const RecipeType type = WorkShopScene::CurrentRecipeType;
  if (type != RecipeType::All) {
    const auto effects = MasterData::GetStackItemEffectsForItemID(item.MstItemID());
    // An item without any effects cannot be a recipe of the wanted type, so it is left out too.
    if (!effects || !effects->contains(RecipeFunction(type))) return false;
  }
  // The check for materials runs only when the search asks for it.
  return !recipeSerchDialog_->OnlyCanMakeRecipe() || Store().CheckRacipeItemMakes(*item.MstData);
}

void RecipeSelectPanel::ViewRow(RecipeItemListItem& row, const ItemPossessionData& item) {
  row.SetView(item, Store().GetItemCapacity());
}

void RecipeSelectPanel::ShowDescription(const ItemPossessionData* item) {
  discriptionText_->SetText(item && item->MstData ? item->MstData->description : "");
}

void RecipeSelectPanel::OnClick_SelectItem(RecipeItemListItem&, ItemPossessionData item) {
  // The first tap selects and the second one on the same item uses it.
  if (list_.IsSelected(item)) return OnClick_UseItem();
  list_.Select(std::move(item));
}

void RecipeSelectPanel::OnClick_UseItem() {
  const ItemPossessionData* item = list_.selected();
  // The checks stop at the first refusal, so the player gets one message at most.
  if (Refuse(!item, "アイテムが選択されていません。") ||
      Refuse(!useAction_, "使用時の設定が失敗しています。")) {
    return;
  }
  // Copied because the pointer leads into the list's own selection, which may change while the
  // panel closes or the action runs.
  const ItemPossessionData chosen = *item;
  ClosePanel();
  useAction_(chosen);
}

void RecipeSelectPanel::OnClick_OpenRecipeSerchDialog() {
  recipeSerchDialog_->SetView(Bind(this, &RecipeSelectPanel::SelectSerchRecipeItem));
}

void RecipeSelectPanel::SelectSerchRecipeItem(std::optional<ItemPossessionData> select_make_item) {
  // A search without a product clears the target, and the list goes back to the tab's items, still
  // filtered by the type just chosen.
  target_ = std::move(select_make_item);
  ViewList();
}

void RecipeSelectPanel::SetTutorialView() {
  // This also runs whenever a page of the list is built, so it has to do nothing outside the
  // tutorial or while the panel is closed.
  if (TutorialManager::EndTutorial() || !isOpened()) return;
  if (TutorialManager::CurrentAcceptQuestID() != WorkShopScene::kTutorialQuest ||
      TutorialManager::CurrentQuestProgressID() != 0) {
    return;
  }
  // Keeps the player from searching the marked row away; SetView switches the button on again.
  serachButton_->SetInteractable(false);
  PointAtFirstRow(list_.FirstRow(), WorkShopScene::kTutorialQuest);
}

}  // namespace dovra
