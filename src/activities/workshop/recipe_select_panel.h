#pragma once

#include <optional>

#include "activities/workshop/recipe_rows.h"
#include "panels/item/generic_item_tab_controll.h"
#include "panels/list/list_with_detail.h"

namespace dovra {

class SerchDialogPanel;
class SubPanelBase;

// The player's recipe items, a tab for each kind, from which the workshop takes the one to use.
// A tap selects a row, and a second one, or the use button, hands it over and closes the panel.
class RecipeSelectPanel : public GenericItemTabControll {
 public:
  using UseAction = Callback<void(ItemPossessionData)>;
  static constexpr int DEF_PAGE_ARRANGE_NUM = 12;

  Widget Layout();

  void SetUseAction(UseAction action) { useAction_ = std::move(action); }
  // Opens with both kinds listed together and nothing selected.
  void SetView();
  void ClosePanel();
  bool isOpened() const;

 private:
  using ItemList = ListWithDetail<ItemPossessionData, RecipeItemListItem>;

  void GetData() override;
  void ViewList() override;
  ItemRows LoadItems() const;
  bool Listed(const ItemPossessionData& item) const;
  void ViewRow(RecipeItemListItem& row, const ItemPossessionData& item);
  void ShowDescription(const ItemPossessionData* item);

  void OnClick_SelectItem(RecipeItemListItem& row, ItemPossessionData item);
  void OnClick_UseItem();
  void OnClick_OpenRecipeSerchDialog();
  void SelectSerchRecipeItem(std::optional<ItemPossessionData> select_make_item);
  void SetTutorialView();

  Ref<SubPanelBase> subPanelComponent_;
  Ref<ui::Text> discriptionText_;
  Ref<ui::Button> serachButton_;
  Ref<SerchDialogPanel> recipeSerchDialog_;
  ItemList list_{DEF_PAGE_ARRANGE_NUM};
  // While set, the list holds the recipe items that make it, whatever the tab.
  std::optional<ItemPossessionData> target_;
  UseAction useAction_;
};

}  // namespace dovra
