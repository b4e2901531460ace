// What the pointer does in the layout editor.

#include "engine/node.h"
#include "room/room_scene.h"
#include "room/scene_camera_manager.h"
#include "room/scene_touch_manager.h"

namespace dovra {
namespace {

Ref<FurnitureObject> CurrentPiece() { return RoomScene::instance()->CurrentFurnitureObject(); }

}  // namespace

void SceneTouchManager::SetLayoutScene(Ref<RoomEditScreen> layout_scene,
                                       Ref<RoomEditMarker> edit_tile) {
  layoutScene_ = std::move(layout_scene);
  editTile_ = std::move(edit_tile);
  editTile_->node().SetParent(RoomScene::instance()->iso_world().node());
  editTile_->SetPos({}, false);
}

bool SceneTouchManager::EditorRuns() const {
  // The editor's other methods use layoutScene_ unchecked, so they count on this test having
  // passed.
  return layoutScene_ && RoomScene::instance()->LayoutMode();
}

bool SceneTouchManager::IsEditing() const { return static_cast<bool>(CurrentPiece()); }

// The piece was not grabbed anywhere, so a zero offset puts its position right at the pointer. It
// must be the current piece before MoveToPointer, which moves whichever piece is current.
void SceneTouchManager::StartEditPutFurniture(Ref<FurnitureObject> piece) {
  piece->IsoEnabled(true);
  piece->SetDirection(0, true);
  RoomScene::instance()->SetCurrentFurnitureObject(piece);
  dragFlg_ = true;
  diffDragPos_ = {};
  MoveToPointer();
  editTile_->SetEdit(piece);
}

// The marker is put away even if the editor has closed or the piece is gone; the rest needs both.
// Release clears dragFlg_ before it calls this.
void SceneTouchManager::EndEditPutFurniture() {
  if (editTile_) {
    editTile_->RemoveEdit();
    editTile_->node().SetActive(false);
  }
  if (!EditorRuns() || !IsEditing()) return;
  CurrentPiece()->MoveEnd();
  PlaceRingMenu();
  layoutScene_->OpenRingMenu(CurrentPiece());
}

void SceneTouchManager::EndEditFurniture() {
  RoomScene::instance()->ReleaseCurrentFurnitureObject();
}

// While a piece is in edit, a tap on another one changes nothing, except in remove mode.
void SceneTouchManager::TapInEditor(Ref<FurnitureObject> piece) {
  if (!piece->IsEditable()) return;
  if (layoutScene_->RemoveModeFlg()) {
    RoomScene::instance()->EditRemoveFurniture(piece);
    EndEditFurniture();
    layoutScene_->EditEndFurniture();
  } else if (!IsEditing()) {
    Grab(piece);
    PlaceRingMenu();
    layoutScene_->OpenRingMenu(piece);
  }
}

// Hold passes on whatever lies under the pointer, so null is normal here.
void SceneTouchManager::PickUp(Ref<FurnitureObject> piece) {
  if (!piece || !piece->IsEditable()) return;
  Grab(piece);
  StartDrag();
  Drag();
}

void SceneTouchManager::Grab(Ref<FurnitureObject> piece) {
  RoomScene::instance()->SetCurrentFurnitureObject(piece);
  // Keeps the grabbed spot under the pointer. Grabbed at (5, 3), a piece at (4, 1) gives (1, 2);
  // when the pointer reaches (8, 6), MoveToPointer sends the piece to (7, 4).
  diffDragPos_ = PointerOnGrid() - piece->position();
  piece->EditStart();
}

// Grab or its like must have set the current piece, which the marker takes over here.
void SceneTouchManager::StartDrag() {
  dragFlg_ = true;
  layoutScene_->CloseRingMenu();
  editTile_->SetEdit(CurrentPiece());
}

void SceneTouchManager::Drag() {
  if (!IsEditing()) return;  // the room was rebuilt under the pointer
  MoveToPointer();
  // The position is read back from the piece after the move, so the marker follows the piece and
  // not the raw pointer.
  editTile_->SetPos(CurrentPiece()->position(), CurrentPiece()->isWallType());
}

void SceneTouchManager::MoveToPointer() {
  const Vec3 point = PointerOnGrid() - diffDragPos_;
  CurrentPiece()->MovePos(point.x, point.y);
}

// Converts the piece's place to a canvas point, which shifts with the camera; Update therefore
// calls this each frame during an edit.
void SceneTouchManager::PlaceRingMenu() {
  const RoomScene& room = *RoomScene::instance();
  layoutScene_->SetRingMenuPos(room.iso_world().CanvasPointOf(CurrentPiece()->position()),
                               room.camera().MinCameraSize());
}

}  // namespace dovra
