#pragma once

#include <array>
#include <span>

#include "engine/iso/iso_world.h"
#include "room/room_screens.h"

namespace dovra {

class RoomBaseObject;

// Turns the pointer over the room into camera moves, taps on monsters and furniture, and in the
// layout editor the dragging of furniture.
class SceneTouchManager : public Component {
 public:
  // A press that ends sooner is a tap.
  static constexpr float DEF_CAMERA_DRAG_THRESHOLD_SEC = 0.2f;
  // In the editor, a press that lasts longer picks a piece up.
  static constexpr float DEF_OBJECT_DRAG_THRESHOLD_SEC = 0.3f;

  void SetMainScene(Ref<RoomHomeScreen> main_scene);
  Ref<RoomHomeScreen> mainScene() const { return mainScene_; }
  // The marker moves into the room, and lives there until the home screen is back.
  void SetLayoutScene(Ref<RoomEditScreen> layout_scene, Ref<RoomEditMarker> edit_tile);

  void ReleaseCurrentMonsterObject();

  // A piece fresh from storage follows the pointer until that is released.
  void StartEditPutFurniture(Ref<FurnitureObject> piece);
  void EndEditPutFurniture();
  void EndEditFurniture();

  // ---- What is under a point of the canvas

  // Nearest first, and good until the next cast.
  std::span<const IsoHit> UpdateIsoRaycastHitList(Vec2 point);
  // A monster wins over furniture in front of it.
  Ref<RoomBaseObject> GetRoomObject(Vec2 point);
  Ref<FurnitureObject> GetFurnitureObject(Vec2 point);
  bool CheckFurnitureObject(Ref<FurnitureObject> piece, Vec2 point);
  // The point of the world between two touches.
  Vec2 GetTouchCenterPos(Vec2 p1, Vec2 p2) const;

 protected:
  void Update() override;
  // A pause hides the release of a press that is going on.
  void OnDisable() override { touchFlg_ = false; }

 private:
  void HandlePointer();
  void Pinch();
  void Press();
  void Hold();
  void Release(bool over_ui);
  void Tap();
  void SelectMonster(Ref<MonsterObject> monster);
  Vec3 PointerOnGrid() const;

  // ---- In the layout editor

  bool EditorRuns() const;
  bool IsEditing() const;
  void TapInEditor(Ref<FurnitureObject> piece);
  void PickUp(Ref<FurnitureObject> piece);
  void Grab(Ref<FurnitureObject> piece);
  void StartDrag();
  void Drag();
  void MoveToPointer();
  void PlaceRingMenu();

  Ref<RoomHomeScreen> mainScene_;
  Ref<RoomEditScreen> layoutScene_;
  Ref<RoomEditMarker> editTile_;

  std::array<IsoHit, 16> hitList_;
  bool touchFlg_ = false;  // a press is going on
  bool dragFlg_ = false;   // a piece follows the pointer
  bool pinching_ = false;
  float touchTimer_ = 0;
  Vec2 dragIntervalPos_;  // where the pointer was in the frame before
  Vec3 diffDragPos_;      // from the dragged piece to the point where it was grabbed
};

}  // namespace dovra
