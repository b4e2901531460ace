#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "panels/item/generic_item_tab_controll.h"
#include "panels/list/generic_item_list.h"
#include "panels/list/list_with_detail.h"

namespace dovra {

class SubPanelBase;
struct CommunicationResponse;

// The item picker. SetUseAction and then one of the tab set-ups open it. A tap selects a row, and a
// second one, or the use button, hands it to the action. Without an action it is the inventory, in
// which only monster cards can be used.
class GenericItemPanel : public GenericItemTabControll {
 public:
  using UseAction = Callback<void(ItemPossessionData)>;
  using SpeciesQuery = Callback<std::vector<int>()>;

  static constexpr int DEF_PAGE_ARRANGE_NUM = 12;

  // `house_species` names the species whose motions and voices the house needs.
  explicit GenericItemPanel(SpeciesQuery house_species)
      : house_species_(std::move(house_species)) {}
  Widget Layout();

  void SetUseAction(UseAction action, const std::string& button_text);
  void ClosePanel();
  void OnClick_ClosePanel() { ClosePanel(); }
  bool isOpened() const;

 private:
  // Rows of one item at one level.
  using ItemKey = std::tuple<ConstSetting::ItemType, int, int>;
  using ItemList = ListWithDetail<ItemPossessionData, GenericItemList, ItemKey>;
  static ItemKey KeyOf(const ItemPossessionData& item);

  void GetData() override;
  void ViewList() override;
  ItemRows HeldItems() const;
  void ViewRow(GenericItemList& row, const ItemPossessionData& item);
  void ShowDescription(const ItemPossessionData* item);

  void OnClick_SelectItem(GenericItemList& row, ItemPossessionData item);
  void OnClick_UseItem();
  Task UseMonsterCard(int mst_item_id);
  Task ResultUseMonsterCard(CommunicationResponse response, bool data_state);

  void CloseComplete();
  void SetTutorialView();

  Ref<SubPanelBase> subPanelComponent_;
  Ref<ui::Text> discriptionText_;
  Ref<Node> hint_;  // in the description's place, while no row is selected
  Ref<ui::Button> useButton_;
  // The selection stays when the tab or the page changes; only a close forgets it.
  ItemList list_{DEF_PAGE_ARRANGE_NUM};

  SpeciesQuery house_species_;
  UseAction useAction_;
};

}  // namespace dovra
