#include "engine/animation/animator.h"
#include "engine/ui/widget.h"
#include "room/furniture/furniture_manager.h"
#include "room/room_base_object.h"
#include "room/room_manager.h"
#include "room/room_scene.h"
#include "room/scene_camera_manager.h"
#include "room/scene_touch_manager.h"
#include "util/pauser.h"

namespace dovra {
namespace {

// The sky, the floor or the walls, played as the room's furniture is.
Widget RoomPart() {
  return Widget().With<Animator>().Configure<Animator>([](Animator& animator) {
    animator.SetFrameRate(RoomBaseObject::SWF_MOTION_FPS, Animator::Frames::Whole);
  });
}

}  // namespace

Widget RoomScene::Layout() {
  Widget camera = Widget()
                      .With<Camera>()
                      .With<SceneCameraManager>()
                      .With<SceneTouchManager>()
                      .With<Pauser>()
                      .Into(FIELD(roomCamera_));
  Widget room = Widget()
                    .InLayer(Layer::Room)
                    .Configure<Canvas>([this](Canvas& canvas) { canvas.SetCamera(roomCamera_); })
                    .With<IsoWorld>()
                    .Into(FIELD(isoWorld_))
                    .Holding(RoomPart().Into(FIELD(baseBG_)), RoomPart().Into(FIELD(baseFloor_)),
                             RoomPart().Into(FIELD(baseWall_)));
  // The managers wake in this order, and the last two need the rooms.
  return Widget("room").With<RoomManager>().With<FurnitureManager>().With<MonsterManager>().Holding(
      std::move(camera), std::move(room));
}

}  // namespace dovra
