/*
 * Gives static access to one shared set of panels and closes them when a scene change begins.
 * Layout builds the panels and binds them to the references that the static functions use, so it
 * must have run before a panel is opened. The item openers hand over the caller's action first and
 * then choose what to list. CloseAll repeats its close requests over several frames until the
 * panels it watches are inactive.
 */
#include "panels/generic_panel_manager.h"

#include "core/scene_load_manager.h"
#include "panels/monster/generic_monster_preview_panel.h"
#include "panels/monster_status/generic_monster_status_panel.h"
#include "skin/boxes.h"

namespace dovra {

Widget GenericPanelManager::Layout() {
  // The nest panel lies under the pickers, since its map opens the monster picker over itself.
  return skin::Screen(
      Layer::Panels,
      room_function_panel_ ? room_function_panel_().Into(FIELD(roomFunctionPanel_)) : Widget(),
      Make<GenericItemPanel>(house_species_).Into(FIELD(itemListPanel_)),
      Make<GenericMonsterListPanel>().Into(FIELD(monsterListPanel_)),
      Make<GenericMonsterStatusPanel>().Into(FIELD(monsterStatusPanel_)),
      Make<GenericMonsterPreviewPanel>().Into(FIELD(monsterPreviewPanel_)));
}

void GenericPanelManager::Initialize() {
  // CloseAll waits across frames, which the event's handler cannot do itself, so it is started as
  // a task.
  SceneLoadManager::ChangeBegan().Add(Bind(this, [this] { StartTask(CloseAll()); }));
}

// These panels outlive the screen that opened them, and must not stay over the next one.
Task GenericPanelManager::CloseAll() {
  // Asked once, outside the loop, and the loop does not wait for this panel.
  CloseMonsterPreviewPanelExec();
  // One that is still opening, or gathering its list before that, does not take the request yet.
  const auto open = [](const auto& panel) { return panel && panel->node().active(); };
  while (open(itemListPanel_) || open(monsterListPanel_) || open(roomFunctionPanel_) ||
         open(monsterStatusPanel_)) {
    // Every pass asks all four again, including those already closed, because a request made too
    // early is lost.
    CloseItemListPanel();
    CloseMonsterListPanel();
    CloseRoomFunctionPanel();
    if (monsterStatusPanel_) monsterStatusPanel_->CloseAll();
    // Gives the panels a frame to move on. Without it the loop would test the same state forever
    // within one frame.
    co_await NextFrame();
  }
}

void GenericPanelManager::OpenItemListPanel(ItemAction action, int mst_category_id,
                                            const std::string& button_title) {
  // Replaces the previous caller's action and button text before the list is set up, so the new
  // list is not tied to the old action.
  instance()->itemListPanel_->SetUseAction(std::move(action), button_title);
  instance()->itemListPanel_->SetCategorysView(mst_category_id);
}

void GenericPanelManager::OpenItemListPanel(ItemAction action,
                                            const std::vector<int>& mst_sub_category_ids,
                                            const std::string& button_title) {
  instance()->itemListPanel_->SetUseAction(std::move(action), button_title);
  instance()->itemListPanel_->SetSubCategorysView(mst_sub_category_ids);
}

void GenericPanelManager::OpenItemListPanelOnly(ItemAction action, int mst_sub_category_id,
                                                const std::string& button_title) {
  instance()->itemListPanel_->SetUseAction(std::move(action), button_title);
  instance()->itemListPanel_->SetSubCategoryView(mst_sub_category_id);
}

void GenericPanelManager::OpenItemListPanelOnly(ItemAction action,
                                                const Records<const MstItemData>& mst_items,
                                                const std::string& button_title) {
  // Here the items only determine which sub-categories are shown; they are not themselves the
  // rows.
  instance()->itemListPanel_->SetUseAction(std::move(action), button_title);
  instance()->itemListPanel_->SetCategorysForItemListView(mst_items);
}

void GenericPanelManager::CloseItemListPanel() { instance()->itemListPanel_->ClosePanel(); }

void GenericPanelManager::OpenMonsterListPanel(MonsterAction action, bool other_flg) {
  // The null filter excludes nothing by a rule of the caller, and selects the overload with three
  // parameters.
  OpenMonsterListPanel(nullptr, std::move(action), other_flg);
}

void GenericPanelManager::OpenMonsterListPanel(
    GenericMonsterListPanel::MonsterExclusionFilter exclusion_filter, MonsterAction action,
    bool other_flg) {
  instance()->monsterListPanel_->SetView(std::move(exclusion_filter), std::move(action), other_flg);
}

void GenericPanelManager::OpenSummonMonsterListPanel(GenericMonsterListPanel::SummonAction action) {
  instance()->monsterListPanel_->SetSummonView(std::move(action));
}

void GenericPanelManager::CloseMonsterListPanel() {
  instance()->monsterListPanel_->OnClick_ClosePanel();
}

void GenericPanelManager::OpenRoomFunctionPanel(RoomAction move_action) {
  // Without a nest panel the call does nothing and the action is dropped unused.
  if (const Ref<RoomFunctionPanelBase> panel = instance()->roomFunctionPanel_) {
    panel->SetView(std::move(move_action));
  }
}

void GenericPanelManager::CloseRoomFunctionPanel() {
  // The null test matters to CloseAll, which calls this on each pass whether or not the panel
  // exists.
  if (const Ref<RoomFunctionPanelBase> panel = instance()->roomFunctionPanel_) panel->ClosePanel();
}

void GenericPanelManager::OpenMonsterStatusPanel(std::shared_ptr<trn::MonsterData> monster,
                                                 Action close_action) {
  // The panel receives the caller's shared record, not a copy of the monster.
  instance()->monsterStatusPanel_->SetView(std::move(monster), std::move(close_action));
}

void GenericPanelManager::OpenMonsterPreviewPanel(int mst_species_id, Action open_complete,
                                                  Action close_before) {
  instance()->monsterPreviewPanel_->SetView(mst_species_id, std::move(open_complete),
                                            std::move(close_before));
}

void GenericPanelManager::CloseMonsterPreviewPanelExec() {
  // CloseAll calls this without testing whether a preview is showing, so the panel's handler must
  // accept that.
  instance()->monsterPreviewPanel_->OnClick_CloseMonsterPreview();
}

}  // namespace dovra
