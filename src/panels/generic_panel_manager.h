#pragma once

#include <string>
#include <vector>

#include "core/local_mono_manager.h"
#include "net/trn/room.h"
#include "panels/item/generic_item_panel.h"
#include "panels/monster/generic_monster_list_panel.h"

namespace dovra {

class GenericMonsterPreviewPanel;
class GenericMonsterStatusPanel;

// The way to the panels that every screen after the title shares. A choice reaches the caller
// through its action, and the picker stays open until the caller closes it or the screen changes.
class GenericPanelManager : public LocalMonoManager<GenericPanelManager> {
 public:
  using ItemAction = GenericItemPanel::UseAction;
  using MonsterAction = GenericMonsterListPanel::SelectAction;
  using RoomAction = Callback<void(std::shared_ptr<trn::RoomData>)>;

  explicit GenericPanelManager(GenericItemPanel::SpeciesQuery house_species = {})
      : house_species_(std::move(house_species)) {}
  Widget Layout();

  // The item picker lists what the player holds. Without an action it is the inventory.

  // One category, or with 0 all of them.
  static void OpenItemListPanel(ItemAction action, int mst_category_id,
                                const std::string& button_title);
  static void OpenItemListPanel(ItemAction action, const std::vector<int>& mst_sub_category_ids,
                                const std::string& button_title);
  static void OpenItemListPanelOnly(ItemAction action, int mst_sub_category_id,
                                    const std::string& button_title);
  // The sub-categories that these items belong to.
  static void OpenItemListPanelOnly(ItemAction action, const Records<const MstItemData>& mst_items,
                                    const std::string& button_title);
  static void CloseItemListPanel();

  // `other_flg` lists the monsters of the visited player.
  static void OpenMonsterListPanel(MonsterAction action, bool other_flg = false);
  static void OpenMonsterListPanel(GenericMonsterListPanel::MonsterExclusionFilter exclusion_filter,
                                   MonsterAction action, bool other_flg = false);
  static void OpenSummonMonsterListPanel(GenericMonsterListPanel::SummonAction action);
  static void CloseMonsterListPanel();

  // The nest panel: the map of the house, its extension and its room functions. The action takes
  // the player to the room chosen on the map.
  static void OpenRoomFunctionPanel(RoomAction move_action);

  // The monster's status. `close_action` runs once the panel has closed, when a rename succeeded.
  static void OpenMonsterStatusPanel(std::shared_ptr<trn::MonsterData> monster,
                                     Action close_action = {});

  static void OpenMonsterPreviewPanel(int mst_species_id, Action open_complete = {},
                                      Action close_before = {});
  static void CloseMonsterPreviewPanelExec();

 private:
  void Initialize() override;
  Task CloseAll();

  GenericItemPanel::SpeciesQuery house_species_;
  Ref<GenericItemPanel> itemListPanel_;
  Ref<GenericMonsterListPanel> monsterListPanel_;
  Ref<GenericMonsterPreviewPanel> monsterPreviewPanel_;
  Ref<GenericMonsterStatusPanel> monsterStatusPanel_;
};

}  // namespace dovra
