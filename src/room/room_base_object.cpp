/*
 * Holds what characters and furniture have in common: the node with its box and collider, a name,
 * a tap point and handlers that log. Frame binds the references the other methods use, so a
 * subclass lays itself out before anything else.
 */
#include "room/room_base_object.h"

#include "engine/ui/widget.h"
#include "platform/log.h"
#include "room/room_scene.h"
#include "room/scene_touch_manager.h"

namespace dovra {

Widget RoomBaseObject::Frame(std::string name) {
  return Widget()
      .With<IsoObject>()
      .With<IsoBoxCollider>()
      .Into(FIELD(isoObject_))
      .Into(FIELD(isoCollider_))
      .Named(std::move(name))
      .Holding(Widget().Into(FIELD(tap_point_)));
}

// The name lives on the tap point's node, not on the object's own.
const std::string& RoomBaseObject::name() const { return tap_point_->name(); }

void RoomBaseObject::SetName(std::string name) { tap_point_->SetName(std::move(name)); }

void RoomBaseObject::SetTapPoint(Vec3 offset) {
  tap_point_->SetAnchoredPosition(IsoToScreen(offset));
}

bool RoomBaseObject::IsRaycastLocationValid(Vec2 point) const {
  // The touch lookup works in canvas coordinates, so the local point is converted first.
  const Vec2 on_canvas = CanvasTransform(node()).Apply(point);
  return RoomScene::instance()->touch().GetRoomObject(on_canvas).get() == this;
}

void RoomBaseObject::OnClick_RoomObject() { Log("Click_{0}", name()); }

void RoomBaseObject::OnDrag_Start() { Log("OnDrag_Start_{0}", name()); }

void RoomBaseObject::OnDrag_End() { Log("OnDrag_End_{0}", name()); }

}  // namespace dovra
