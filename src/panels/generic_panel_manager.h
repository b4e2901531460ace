#pragma once

#include <string>
#include <vector>

#include "core/local_mono_manager.h"
#include "net/trn/room.h"
#include "panels/item/generic_item_panel.h"
#include "panels/monster/generic_monster_list_panel.h"
#include "panels/sub_panel_base.h"

namespace dovra {

class GenericMonsterPreviewPanel;
class GenericMonsterStatusPanel;

// The nest panel. It hosts views of the house, so app/ hands the manager the way to make it.
class RoomFunctionPanelBase : public SubPanelBase {
 public:
  using RoomAction = Callback<void(std::shared_ptr<trn::RoomData>)>;
  // Opens on the map; the action takes the player to the room chosen there.
  virtual void SetView(RoomAction move_action) = 0;
};

// The way to the panels that every screen after the title shares. A choice reaches the caller
// through its action, and the picker stays open until the caller closes it or the screen changes.
class GenericPanelManager : public LocalMonoManager<GenericPanelManager> {
 public:
  using ItemAction = GenericItemPanel::UseAction;
  using MonsterAction = GenericMonsterListPanel::SelectAction;
  using RoomAction = RoomFunctionPanelBase::RoomAction;
  using RoomFunctionTemplate = Callback<Widget()>;

  explicit GenericPanelManager(GenericItemPanel::SpeciesQuery house_species = {},
                               RoomFunctionTemplate room_function_panel = {})
      : house_species_(std::move(house_species)),
        room_function_panel_(std::move(room_function_panel)) {}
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
  static void CloseRoomFunctionPanel();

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
  RoomFunctionTemplate room_function_panel_;
  Ref<GenericItemPanel> itemListPanel_;
  Ref<GenericMonsterListPanel> monsterListPanel_;
  Ref<GenericMonsterPreviewPanel> monsterPreviewPanel_;
  Ref<RoomFunctionPanelBase> roomFunctionPanel_;  // null without a template
  Ref<GenericMonsterStatusPanel> monsterStatusPanel_;
};

}  // namespace dovra
