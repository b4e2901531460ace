#pragma once

#include <array>
#include <optional>

#include "core/dialog/dialog_base.h"
#include "data/item_possession_data.h"

namespace dovra {

class ItemSelectableFrame;
class SimpleSelectedButton;
namespace ui {
class Toggle;
}

// Narrows the recipe panel: by recipe type, to what can be made now, and to the recipe items that
// make a chosen item. The type is the workshop's; the toggle holds for the life of the screen.
class SerchDialogPanel : public DialogBase {
 public:
  using SearchAction = Callback<void(std::optional<ItemPossessionData>)>;
  static constexpr int kFilters = 4;  // by recipe type, All first

  Widget Layout();

  // Opens with the workshop's type and no target; the search button hands `action` the target.
  void SetView(SearchAction action);
  bool OnlyCanMakeRecipe() const { return onlyCanMakeRecipe_; }

 private:
  void Init() override;
  void CloseComplete() override;

  void SetFilterButton(int filter_id);
  void OnClick_SelectItemPanel();
  void SelectTarget(ItemPossessionData item);
  void OnClick_RemoveSelectRecipeItems();
  void OnClick_SelectFilter(int filter_id);
  void OnValueChangees_Toggle(bool flg) { onlyCanMakeRecipe_ = flg; }
  void OnClick_SerchRecipeItems();
  void OnClick_CloseDialog() { CloseDialog(); }

  Ref<ItemSelectableFrame> serchItemSelector_;
  Ref<ui::Toggle> canMakeRecipeToggle_;
  std::array<Ref<SimpleSelectedButton>, kFilters> filterButtons_;
  SearchAction callBack_;
  std::optional<ItemPossessionData> selectItemData_;
  int selectFilterID_ = 0;
  bool onlyCanMakeRecipe_ = false;
};

}  // namespace dovra
