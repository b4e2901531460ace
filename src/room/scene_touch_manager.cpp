/*
 * Sorts the pointer's state into pinches, presses, holds, drags and releases, and turns these into
 * camera moves, monster selection or furniture editing. Update leads to HandlePointer, which picks
 * the step from the pointer, touchFlg_ and dragFlg_. What lies under the pointer comes from ray
 * casts that share hitList_, so a result must be used up before the next cast. The current monster
 * and the current piece are kept by the RoomScene, so other code can change them between frames.
 */
#include "room/scene_touch_manager.h"

#include "engine/input.h"
#include "engine/world.h"
#include "platform/log.h"
#include "room/room_scene.h"
#include "room/scene_camera_manager.h"

namespace dovra {
namespace {

const PointerState& Pointer() { return world().input().pointer(); }

RoomScene& Room() { return *RoomScene::instance(); }

}  // namespace

// SetLayoutScene put the marker under the room's own node, so it is taken down explicitly when the
// home screen takes over.
void SceneTouchManager::SetMainScene(Ref<RoomHomeScreen> main_scene) {
  if (editTile_) {
    editTile_->RemoveEdit();
    editTile_->node().Destroy();
  }
  mainScene_ = std::move(main_scene);
}

void SceneTouchManager::Update() {
  const PointerState& pointer = Pointer();
  if (pointer.pressed || pointer.released) pinching_ = false;
  // Runs before HandlePointer, because a two-finger pinch clears touchFlg_ and so keeps the same
  // movement from also panning the camera.
  if (pointer.pinch != 0) Pinch();
  if (pointer.pressed || touchFlg_ || dragFlg_) HandlePointer();
  if (EditorRuns() && IsEditing()) PlaceRingMenu();
}

// Over the UI neither the timer nor dragIntervalPos_ advances. A pointer that leaves the room at x
// 100 and comes back at 160 gives the next Hold a delta of 60.
void SceneTouchManager::HandlePointer() {
  const bool over_ui = world().input().IsPointerOverUi();
  if (Pointer().released) return Release(over_ui);
  if (over_ui) return;
  if (Pointer().pressed) Press();
  // Read after Press, which may just have started a drag.
  if (dragFlg_) {
    Drag();
  } else {
    Hold();
  }
}

void SceneTouchManager::Pinch() {
  const PointerState& pointer = Pointer();
  SceneCameraManager& camera = Room().camera();
  camera.SetZoomeCamera(pointer.pinch);
  if (!pointer.pinch_center) return;  // the wheel has no fingers to centre on
  // Only the first frame of a pinch sets the centre; later ones just zoom.
  if (!std::exchange(pinching_, true)) {
    camera.SetMoveCameraPos(Room().RoomCamera()->CanvasToWorld(*pointer.pinch_center));
  }
  // Ends the press, so that lifting the fingers is no tap. A furniture drag goes on, since it
  // hangs on dragFlg_.
  touchFlg_ = false;
}

void SceneTouchManager::Press() {
  dragIntervalPos_ = Pointer().position;
  touchFlg_ = true;
  touchTimer_ = 0;
  if (EditorRuns() && IsEditing() && !layoutScene_->RemoveModeFlg()) {
    // With a piece in edit, only that piece can be grabbed. A press beside it returns with
    // touchFlg_ set, so Hold can still pan the camera.
    if (!CheckFurnitureObject(Room().CurrentFurnitureObject(), Pointer().position)) return;
    Grab(Room().CurrentFurnitureObject());
    StartDrag();
  } else if (const Ref<FurnitureObject> piece = GetFurnitureObject(Pointer().position)) {
    piece->TapDown();
  }
}

void SceneTouchManager::Hold() {
  touchTimer_ += DeltaTime();
  // The exchange stores the new position and yields the old one, so delta covers one step: from
  // 100 to 108 it is 8.
  const Vec2 delta = Pointer().position - std::exchange(dragIntervalPos_, Pointer().position);
  if (delta != Vec2{}) {
    Room().camera().SetMoveCamera(delta);
  } else if (touchTimer_ > DEF_OBJECT_DRAG_THRESHOLD_SEC && EditorRuns() && !IsEditing() &&
             !layoutScene_->RemoveModeFlg()) {
    PickUp(GetFurnitureObject(Pointer().position));
  }
}

// Over the UI a release is no tap, but it still ends whatever was going on.
void SceneTouchManager::Release(bool over_ui) {
  touchFlg_ = false;
  // A finished drag leaves here, so that dropping a piece quickly does not count as a tap on it.
  if (std::exchange(dragFlg_, false)) return EndEditPutFurniture();
  if (over_ui) return;
  // Time alone decides: a press of 0.15 seconds is a tap even if it moved, one of 0.25 is not.
  if (touchTimer_ < DEF_CAMERA_DRAG_THRESHOLD_SEC) {
    Tap();
  } else if (const Ref<FurnitureObject> piece = GetFurnitureObject(Pointer().position)) {
    piece->TapUP();
  }
}

// A monster is selected in and out of the editor. A tap on anything else, bare floor included,
// lets go of the current monster.
void SceneTouchManager::Tap() {
  if (const Ref<RoomBaseObject> object = GetRoomObject(Pointer().position)) {
    Log("{0}", object->name());
    if (object->type() == RoomBaseObject::ObjectType::Character) {
      return SelectMonster(object->node().Get<MonsterObject>());
    }
    if (EditorRuns()) {
      TapInEditor(object->node().Get<FurnitureObject>());
    } else {
      object->OnClick_RoomObject();
    }
  }
  ReleaseCurrentMonsterObject();
}

void SceneTouchManager::SelectMonster(Ref<MonsterObject> monster) {
  const Ref<MonsterObject> before = Room().CurrentMonsterObject();
  // The old monster is released directly, not through ReleaseCurrentMonsterObject, so the camera
  // passes straight to the new one and the menu is not closed in between.
  if (before && before != monster) before->ReleaseMonster();
  Room().SetCurrentMonsterObject(monster);
  monster->OnClick_RoomObject();
  Room().camera().SetTrackingCamera(monster->node());
  if (mainScene_) mainScene_->OpemMonsterMenu(monster);
}

void SceneTouchManager::ReleaseCurrentMonsterObject() {
  // Fetched first, because it is still needed after the room has let go of it.
  const Ref<MonsterObject> monster = Room().CurrentMonsterObject();
  if (!monster) return;
  Room().ReleaseCurrentMonsterObject();
  Room().camera().ReleaseTrackingCamera();
  monster->ReleaseMonster();
  if (mainScene_) mainScene_->CloseMonsterMenu();
}

Vec3 SceneTouchManager::PointerOnGrid() const {
  return Room().iso_world().GridPointAt(Pointer().position);
}

Vec2 SceneTouchManager::GetTouchCenterPos(Vec2 p1, Vec2 p2) const {
  return Room().RoomCamera()->CanvasToWorld((p1 + p2) * 0.5f);
}

std::span<const IsoHit> SceneTouchManager::UpdateIsoRaycastHitList(Vec2 point) {
  const IsoWorld& grid = Room().iso_world();
  const int count = grid.Raycast(RayFromIsoCamera(grid.GridPointAt(point)), hitList_);
  // Cuts the array down to this cast's hits. With 3 hits, the slots from index 3 on may still hold
  // older ones.
  return std::span(hitList_).first(count);
}

Ref<RoomBaseObject> SceneTouchManager::GetRoomObject(Vec2 point) {
  for (const IsoHit& hit : UpdateIsoRaycastHitList(point)) {
    if (const Ref<MonsterObject> monster = hit.collider->node().Get<MonsterObject>())
      return monster;
  }
  // This casts again and overwrites hitList_, which is fine only because the loop above is done
  // with it.
  return GetFurnitureObject(point);
}

Ref<FurnitureObject> SceneTouchManager::GetFurnitureObject(Vec2 point) {
  for (const IsoHit& hit : UpdateIsoRaycastHitList(point)) {
    if (const Ref<FurnitureObject> piece = hit.collider->node().Get<FurnitureObject>())
      return piece;
  }
  return nullptr;
}

// Looks through all hits, so the piece is found even behind another. The piece must not be null.
bool SceneTouchManager::CheckFurnitureObject(Ref<FurnitureObject> piece, Vec2 point) {
  for (const IsoHit& hit : UpdateIsoRaycastHitList(point)) {
    if (&hit.collider->node() == &piece->node()) return true;
  }
  return false;
}

}  // namespace dovra
