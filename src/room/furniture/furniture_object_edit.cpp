// Dragging and placing a piece in the layout editor.

#include <algorithm>

#include "data/dovra_data_manager.h"
#include "room/furniture/furniture_object.h"
#include "room/room_manager.h"
#include "room/room_scene.h"
#include "room/room_view_data.h"

namespace dovra {
namespace {

constexpr float kLift = 0.2f;
constexpr float kLastCell = ConstSetting::DEF_ROOM_MAX_X - 1;
constexpr Color kColliding{1, 0, 0, 1};

float NearestFloorCell(float coordinate) {
  return std::clamp<float>(RoundToCell(coordinate), 0, kLastCell);
}

}  // namespace

void FurnitureObject::EditStart() {
  if (!IsEditable()) return;
  IsoEnabled(true);
  SetActionType(ActionType::Default);
  // Frees the cells, so that the piece does not collide with itself while it is moved; EditEnd
  // takes them again.
  ViewData_->RemoveNode();
}

void FurnitureObject::MovePos(float x, float y) {
  if (!IsEditable()) return;
  Vec3 cell{NearestFloorCell(x), NearestFloorCell(y), 0};
  // Point (6, 2) goes to the wall at the far end of x, in cell (kLastCell, 2) with direction 0.
  if (isWallType()) {
    (x > y ? cell.x : cell.y) = kLastCell;
    SetDirection(x > y ? 0 : 3, false);
  }
  isoObject_->SetPosition(cell);
  // Must follow SetDirection, which puts the parts of a newly shown set at their unlifted height.
  SetChildZ(kLift);
  CollisionDetection();
}

void FurnitureObject::MoveEnd() { SetChildZ(0); }

void FurnitureObject::SetChildZ(float z_pos) {
  for (FurnitureChildObject& child : ShownParts()) child.EditUpPos(z_pos);
}

bool FurnitureObject::CollisionDetection() {
  const bool collides = ViewData_->CollisionDetection(RoundToCell(position().x),
                                                      RoundToCell(position().y), Direction_);
  SetColor(collides ? kColliding : kWhite);
  return collides;
}

void FurnitureObject::EditEnd(bool cancel) {
  if (!IsEditable()) return;
  IsoEnabled(false);
  FurnitureViewData& data = *ViewData_;
  const bool is_new = data.CurrentRoomID == 0;
  if (!cancel && !CollisionDetection()) {
    if (is_new) {
      data.CurrentRoomID = RoomManager::instance()->CurrentRoomID();
      RoomScene::instance()->PutConfirmFurniture(true, true);
    }
    // Only the current values change here, so isUpdate reports the move until UpdateData stores
    // it.
    data.CurrentDirection = Direction_;
    data.CurrentPosition = {position().x, position().y};
    DovraDataManager::instance()->PutFunitureListData(*data.FurnitureItemData);
  } else if (is_new) {
    // A new piece has no earlier place to return to, so nothing below applies to it.
    return RoomScene::instance()->PutConfirmFurniture(false, false);
  }
  // After a cancel or a collision the current values are still the old ones, so this brings the
  // piece back; after a confirmed move it settles on the new cell.
  SetPos(data.CurrentPosition);
  SetDirection(data.CurrentDirection, true);
  data.SetNode();
}

}  // namespace dovra
