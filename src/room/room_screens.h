#pragma once

#include "engine/component.h"

// What the room asks of the screen that is loaded over it.

namespace dovra {

class FurnitureObject;
class MonsterObject;

// The home screen. It introduces itself with SceneTouchManager::SetMainScene.
class RoomHomeScreen : public Component {
 public:
  // A monster was tapped, perhaps while the bar is open for it or for another.
  virtual void OpemMonsterMenu(Ref<MonsterObject> monster) = 0;
  virtual void CloseMonsterMenu() = 0;

  // The breaker or the post box was tapped. A screen without that panel ignores it.
  virtual void OnClick_OpenRoomFunctionPanel() {}
  virtual void OnClick_OpenPostFunctionPanel() {}
};

// The layout editor. It introduces itself with SceneTouchManager::SetLayoutScene.
class RoomEditScreen : public Component {
 public:
  // Whether a tap takes a piece out of the room.
  virtual bool RemoveModeFlg() const = 0;
  // Such a tap has done so.
  virtual void EditEndFurniture() = 0;

  virtual void OpenRingMenu(Ref<FurnitureObject> piece) = 0;
  virtual void CloseRingMenu() = 0;
  // `limit` is set when the camera is fully zoomed out, and so cannot bring the ring into view.
  virtual void SetRingMenuPos(Vec2 canvas_point, bool limit) = 0;
};

// The editor's mark on the floor under the piece that is being dragged.
class RoomEditMarker : public Component {
 public:
  virtual void SetEdit(Ref<FurnitureObject> piece) = 0;
  virtual void RemoveEdit() = 0;
  virtual void SetPos(Vec3 grid_point, bool wall) = 0;
};

}  // namespace dovra
