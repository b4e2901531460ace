/*
 * Runs the layout editor: it prepares the room and the controls, passes edits between list, ring,
 * touch manager and room, and saves or drops the result. A piece from the list goes through
 * AddPutFurniture to the touch manager, and every finished edit comes back through
 * EditEndFurniture, which refreshes count and list. Most commands first call EditCheck, so they
 * wait until no piece is being edited. leaving_ bars a second save or cancel once one is under
 * way.
 */
#include "home/layout/layout_scene.h"

#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/dialog/dialog_manager.h"
#include "core/dialog/failure_texts.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/requests/request.h"
#include "data/requests/room_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/layout/edit_furniture_list.h"
#include "home/layout/edit_ring.h"
#include "home/layout/edit_tile.h"
#include "home/layout/room_info_editor.h"
#include "net/communication_manager.h"
#include "panels/generic_panel_manager.h"
#include "platform/draw_list.h"
#include "platform/format.h"
#include "room/furniture/furniture_manager.h"
#include "room/room_manager.h"
#include "room/room_scene.h"
#include "room/room_view_data.h"
#include "room/scene_touch_manager.h"
#include "story/tutorial_manager.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

namespace Sub = ConstSetting::StackItemSubCategory;

RoomManager& Rooms() { return *RoomManager::instance(); }
FurnitureManager& Furniture() { return *FurnitureManager::instance(); }

}  // namespace

void LayoutScene::Start() { StartTask(Prepare()); }

// Sets the screen up over several frames. The room must be initialised before its current room id
// is read, and the change of scene is reported complete only after the list and the view are
// ready.
Task LayoutScene::Prepare() {
  const Ref<RoomScene> room = SceneLoadManager::RoomSceneReference();
  room->touch().SetLayoutScene(this, editTile_);
  autoOpenListFlg_ = false;
  if (!TutorialManager::EndTutorial()) {
    TutorialManager::AddProgressEvent(Bind(this, &LayoutScene::SetTutorialView));
  }
  if (!room->isInit()) co_await room->Initialization();

  currentRoomData_ = DovraDataManager::instance()->GetRoomData(Rooms().CurrentRoomID());
  // With no data for the current room the info panel is left unfilled, and the rest of the setup
  // goes on.
  if (currentRoomData_) roomInfoEditor_->SetData(*currentRoomData_);
  SetNumLimitText();
  removeModeFlg_ = false;
  allRemoveButton_->SetActive(false);
  roomMoveButton_->SetActive(true);
  removeToggleButton_->node().SetActive(true);
  roomInfoEditButton_->SetInteractable(true);
  co_await NextFrame();

  editFurnitureList_->Init();
  co_await NextFrame();
  room->ResetView();
  co_await NextFrame();

  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
  SceneLoadManager::CompleteChangeScene();
}

// Asks the room for its current piece instead of keeping a flag here, so the two cannot disagree.
bool LayoutScene::EditingFlg() const {
  return static_cast<bool>(RoomScene::instance()->CurrentFurnitureObject());
}

bool LayoutScene::EditCheck() {
  return Refuse(EditingFlg(), "もようがえの操作が完了していません。");
}

// Looks at the same two sets of changes that Save sends, pieces and rooms.
bool LayoutScene::HasChanges() const {
  return !Furniture().GetUpdateFurnituresData().pieces.empty() ||
         !Rooms().GetUpdateRoomData().empty();
}

void LayoutScene::SetNumLimitText() {
  // The count has at least two digits, so 7 is shown as "07".
  limitText_->SetText(Format("配置上限 {0:00}/{1}", Rooms().GetRoomNodeInvasion(0),
                             FurnitureManager::MaxFurnituresPutNum));
}

// ---- Pieces

void LayoutScene::AddPutFurniture(int mst_furniture_id, int level) {
  if (EditCheck()) return;
  auto piece = Furniture().GeyEditFurnitureData(mst_furniture_id, level);
  // No piece comes back when none is free to place. The message names the item, or says just "家具"
  // if its master record is not found either.
  if (!piece) {
    const auto master = MasterData::GetFurnitureItemData(mst_furniture_id);
    StartAction(TellTitled(
        "エラー", Format("配置可能な{0}を所持していません。", master ? master->name : "家具")));
    return;
  }
  AddNewFurniture(std::move(piece));
}

void LayoutScene::AddNewFurniture(std::shared_ptr<FurnitureViewData> piece) {
  RoomScene& room = *RoomScene::instance();
  // If the room does not take the piece, the list stays as it is and no edit begins.
  if (!room.AddFurniture(std::move(piece))) return;
  // Must be read before the list closes. EditEndFurniture uses it to open the list again after the
  // edit.
  autoOpenListFlg_ = editFurnitureList_->isOpend();
  editFurnitureList_->CloseFurnitureList();
  room.AddFoObject()->node().SetActive(true);
  room.touch().StartEditPutFurniture(room.AddFoObject());
}

void LayoutScene::EditEndFurniture() {
  // Taking and clearing the flag in one step reopens the list once, for the edit that closed it.
  // Later edits of pieces already placed leave the list as it is.
  if (std::exchange(autoOpenListFlg_, false)) editFurnitureList_->OpenFurnitureList();
  SetNumLimitText();
  editFurnitureList_->UpdateList();
  // The marker moves from the list to the save button once there is something to save.
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
}

void LayoutScene::SetRoomResouce(int subcategory_id, int mst_item_id) {
  RoomScene& room = *RoomScene::instance();
  // Each case records the choice with the room manager first and hands the result to a task that
  // shows it. The record is therefore already changed when the list is updated below, even if the
  // view is still loading.
  switch (subcategory_id) {
    case Sub::Floor:
      room.StartTask(room.ViewFloor(Rooms().SetRoomFloor(mst_item_id)));
      break;
    case Sub::Wall:
      room.StartTask(room.ViewWall(Rooms().SetRoomWall(mst_item_id)));
      break;
    case Sub::BackGround:
      room.StartTask(room.ViewBackGround(Rooms().SetRoomBackGround(mst_item_id)));
      break;
    default:
      break;
  }
  editFurnitureList_->UpdateList();
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
}

// ---- The ring

void LayoutScene::OpenRingMenu(Ref<FurnitureObject> piece) {
  // In remove mode no ring opens, and the list is left alone too.
  if (removeModeFlg_) return;
  editRing_->OpenRingMenu(std::move(piece));
  editFurnitureList_->CloseFurnitureList();
}

void LayoutScene::CloseRingMenu() { editRing_->CloseRingMenu(); }

void LayoutScene::SetRingMenuPos(Vec2 canvas_point, bool limit) {
  // The ring's parent covers the canvas, with its origin at the centre as the canvas has.
  editRingMovePos_ = canvas_point;
  editRingMovePos_.y += DEF_RING_OFFSET_Y;
  // The limit is applied after the offset. On a canvas 720 high the lowest centre is -360 + 160 =
  // -200, so a point at y -300 moves to -252 and is then raised to -200.
  if (limit) {
    editRingMovePos_.y =
        std::max(editRingMovePos_.y, -0.5f * platform::kCanvasRect.size().y + DEF_RING_MARGIN);
  }
  editRing_->SetPos(editRingMovePos_);
}

// ---- Remove mode

void LayoutScene::OnClick_TogleRemoveMode() {
  if (EditCheck()) return;
  // The button's look, the remove-all button and the list holder all follow this one flag, so
  // change them together.
  removeModeFlg_ = !removeModeFlg_;
  removeToggleButton_->SetSelect(removeModeFlg_);
  allRemoveButton_->SetActive(removeModeFlg_);
  furnitureListHolder_->SetActive(!removeModeFlg_);
  // No piece is being edited at this point; the call also drops one that still waits for the ring
  // to reopen.
  CloseRingMenu();
}

void LayoutScene::OnClick_AllRemoveFurniture() {
  if (EditCheck()) return;
  StartAction(RemoveAll());
}

Task LayoutScene::RemoveAll() {
  if (!co_await AskOkNg("この部屋の設置家具をすべて撤去します。\nよろしいですか？")) co_return;
  // An edit may have begun while the question was open, so the test made before asking is
  // repeated.
  if (EditingFlg()) co_return;
  RoomScene::instance()->EditRemoveFurnitures();
  // Serves here to refresh the count and the list after the removal.
  EditEndFurniture();
}

void LayoutScene::OnClick_TogleFurnitureList() {
  if (EditCheck()) return;
  EditFurnitureList& list = *editFurnitureList_;
  // A tap during a slide is ignored, since the list is then neither fully open nor closed.
  if (list.isProgress()) return;
  list.isOpend() ? list.CloseFurnitureListExec() : list.OpenFurnitureListExec();
}

// ---- Rooms

void LayoutScene::OnClick_OpenRoomFunctionPanel() {
  if (EditCheck()) return;
  GenericPanelManager::OpenRoomFunctionPanel(Bind(this, &LayoutScene::MoveRoom));
}

void LayoutScene::MoveRoom(std::shared_ptr<trn::RoomData> room) {
  // A call without a room changes nothing.
  if (!room) return;
  currentRoomData_ = room;
  RoomScene::instance()->ChangeRoom(room->id);
  roomInfoEditor_->SetData(*room);
  // Shows a count at once; CountWhenBuilt sets it again when the new room is complete.
  SetNumLimitText();
  StartTask(CountWhenBuilt());
}

// A new room's pieces take their cells only once all of them are laid out.
Task LayoutScene::CountWhenBuilt() {
  while (RoomScene::instance()->isBuilding()) co_await NextFrame();
  SetNumLimitText();
}

// ---- Save and cancel

void LayoutScene::OnClick_SaveLayoutFurniture() {
  if (leaving_ || EditCheck()) return;
  StartAction(Save());
}

Task LayoutScene::Save() {
  // Both sets of changes are taken once, so the checks and the request speak of the same edits.
  // The checks come before leaving_ is set, and a refusal leaves the editor open with its changes.
  const Records<trn::RoomData> rooms = Rooms().GetUpdateRoomData();
  const FurnitureManager::LayoutChanges changes = Furniture().GetUpdateFurnituresData();
  if (changes.check != FurnitureManager::CheckRequiredFurniture::OK) {
    // A failed check carries the sub-category of the required furniture as its value, which is
    // looked up here for the message.
    const auto kind =
        MasterData::GetMasterFurnitureItemSubCategory(static_cast<int>(changes.check));
    Refuse(true, Format("{0}が設置されていません。\r\n部屋には、最低一つの{0}が必要です。",
                        kind ? kind->name : ""));
    co_return;
  }
  if (const auto over = Rooms().CheckRoomLimitCount()) {
    Refuse(true, Format("{0}の部屋は家具の配置限界を超えています。", over->TrnData()->RoomName()));
    co_return;
  }
  if (Refuse(changes.pieces.empty() && rooms.empty(), "家具の配置に変更点はありません。"))
    co_return;

  // Set before the wait, so that a tap on save or cancel meanwhile returns at once and cannot drop
  // edits that are being sent.
  leaving_ = true;
  // The lambda holds its own copies of the changes for the time the request takes.
  const Reply reply = co_await Request([pieces = changes.pieces, rooms](ViewStep step) {
    return RoomDataManager::instance()->Send_RoomChangeLayout(pieces, rooms, step);
  });
  // There are three outcomes: a usable reply finishes the save, an answer with status OK that
  // cannot be used leads to a reload, and anything else returns to the editor.
  if (reply) {
    ResultSaveLayoutFurniture();
  } else if (reply.answered() && reply.response->Status == CommunicationStatus::OK) {
    co_await LeaveAfterUnusableReply();
  } else {
    // A failure has been told; every edit waits, for another try or a cancel.
    leaving_ = false;
  }
}

// The server took the save but its answer could not be used, so the player's data is being loaded
// again and the pending edits may speak of records that are gone. Once that load is done, the home
// is built anew from what the server holds.
Task LayoutScene::LeaveAfterUnusableReply() {
  // leaving_ stays true all through this task, so the outdated edits cannot be sent again or
  // cancelled while it waits.
  co_await TellError(FailedResult("もようがえ"));
  while (CommunicationManager::isConnecting()) co_await NextFrame();
  SceneLoadManager::ReloadScene(SceneLoadManager::SceneNameMain);
  RoomScene::instance()->ChangeMode(false);
}

// Updates both managers and the tutorial's progress before BackHome starts the change of screen.
void LayoutScene::ResultSaveLayoutFurniture() {
  Furniture().UpdateFurnituresData();
  Rooms().UpdateRooms();
  Furniture().RemoveViewFurnitures();
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestProgress(true);
  BackHome();
}

// Drops the pending changes of pieces and rooms without a request. The test of leaving_ keeps them
// in place while a save is on its way.
void LayoutScene::OnClick_CancelLayoutFurniture() {
  if (leaving_ || EditCheck()) return;
  Furniture().RemoveUpdateFurnituresData();
  Rooms().RemoveUpdateRoomData();
  BackHome();
}

void LayoutScene::BackHome() {
  // Already true after a save; after a cancel this is where it is first set.
  leaving_ = true;
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
  RoomScene::instance()->ChangeMode(false);
}

}  // namespace dovra
