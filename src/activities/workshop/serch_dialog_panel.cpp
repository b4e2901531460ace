/*
 * Collects the terms of a recipe search: a recipe type, an optional product and whether only
 * makeable recipes count. The choices stay inside the dialog until the search button is pressed;
 * only then is the type shared with the workshop and the product passed to the callback.
 */
#include "activities/workshop/serch_dialog_panel.h"

#include "activities/workshop/work_shop_scene.h"
#include "engine/ui/button.h"
#include "panels/generic_panel_manager.h"
#include "panels/item/item_selectable_frame.h"
#include "util/simple_buttons.h"

namespace dovra {

void SerchDialogPanel::Init() {
  onlyCanMakeRecipe_ = false;
  canMakeRecipeToggle_->SetOn(false);
  // A button's ID is its index, which is also the number of the recipe type it stands for.
  for (int i = 0; i < kFilters; ++i) filterButtons_[i]->SetID(i);
  DialogBase::Init();
}

void SerchDialogPanel::SetView(SearchAction action) {
  EnsureInit();
  // Each opening starts without a product but with the workshop's present type.
  OnClick_RemoveSelectRecipeItems();
  callBack_ = std::move(action);
  selectFilterID_ = static_cast<int>(WorkShopScene::CurrentRecipeType);
  SetFilterButton(selectFilterID_);
  OpenDialog();
}

void SerchDialogPanel::SetFilterButton(int filter_id) {
  for (int i = 0; i < kFilters; ++i) filterButtons_[i]->SetSelectEnable(i == filter_id);
}

void SerchDialogPanel::OnClick_SelectItemPanel() {
  GenericPanelManager::OpenItemListPanel(Bind(this, &SerchDialogPanel::SelectTarget), 0, "選択");
}

void SerchDialogPanel::SelectTarget(ItemPossessionData item) {
  // An empty item leaves the earlier choice as it was; the item list closes either way.
  if (item.MstData) {
    serchItemSelector_->SetSelectItem(item.MstItemID(), item.ItemName());
    selectItemData_ = std::move(item);
  }
  GenericPanelManager::CloseItemListPanel();
}

void SerchDialogPanel::OnClick_RemoveSelectRecipeItems() {
  serchItemSelector_->OnClick_RemoveItem();
  selectItemData_.reset();
}

void SerchDialogPanel::OnClick_SelectFilter(int filter_id) {
  selectFilterID_ = filter_id;
  SetFilterButton(filter_id);
}

void SerchDialogPanel::OnClick_SerchRecipeItems() {
  // Set before the callback, because the list it rebuilds is filtered by this type.
  WorkShopScene::CurrentRecipeType = static_cast<ConstSetting::RecipeType>(selectFilterID_);
  callBack_(selectItemData_);
  CloseDialog();
}

void SerchDialogPanel::CloseComplete() {
  selectItemData_.reset();
  DialogBase::CloseComplete();
}

}  // namespace dovra
