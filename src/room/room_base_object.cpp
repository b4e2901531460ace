#include "room/room_base_object.h"

#include "engine/ui/widget.h"
#include "platform/log.h"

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

void RoomBaseObject::SetName(std::string name) { tap_point_->SetName(std::move(name)); }

void RoomBaseObject::SetTapPoint(Vec3 offset) {
  tap_point_->SetAnchoredPosition(IsoToScreen(offset));
}

void RoomBaseObject::OnClick_RoomObject() { Log("Click_{0}", tap_point_->name()); }

}  // namespace dovra
