/*
 * Eases the room camera towards a goal, covering a share of the remaining way in each frame. The
 * setters only store a position, a size or a node to follow and raise moving_; LateUpdate does the
 * moving and lowers the flag on arrival. A followed node takes precedence, while the free target
 * stays stored for the return.
 */
#include "room/scene_camera_manager.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/view.h"

namespace dovra {
namespace {

using Limits = SceneCameraManager;

constexpr float kEasing = 5 * DeltaTime();  // the share of the way that one frame covers
constexpr float kArrived = 0.01f;
constexpr Vec2 kTrackingOffset{0, 48};

float AllowedSize(float size) {
  return std::clamp(size, Limits::DEF_CAMERA_MIN_SIZE, Limits::DEF_CAMERA_MAX_SIZE);
}

Vec2 AllowedPosition(Vec2 position, float size) {
  // Runs from 1 at the smallest size to 0 at the largest. Halfway between them the camera may
  // stray half the range, and fully zoomed out it is held at DEF_CAMERA_POS.
  const float freedom = (Limits::DEF_CAMERA_MAX_SIZE - AllowedSize(size)) /
                        (Limits::DEF_CAMERA_MAX_SIZE - Limits::DEF_CAMERA_MIN_SIZE);
  const Vec2 range =
      Vec2{Limits::DEF_CAMERA_HORIZONTAL_RANGE, Limits::DEF_CAMERA_VERTICAL_RANGE} * freedom;
  const Vec2 away = position - Limits::DEF_CAMERA_POS;
  return Limits::DEF_CAMERA_POS +
         Vec2{std::clamp(away.x, -range.x, range.x), std::clamp(away.y, -range.y, range.y)};
}

}  // namespace

Camera& SceneCameraManager::TargetCamera() const { return *node().Get<Camera>(); }

void SceneCameraManager::Awake() {
  node().SetAnchoredPosition(targetPosition_);
  TargetCamera().SetSize(targetsize_);
}

bool SceneCameraManager::MinCameraSize() const {
  // The exact comparison can succeed because LateUpdate finally sets the size to the target
  // itself, which AllowedSize caps at this very constant.
  return TargetCamera().size() == DEF_CAMERA_MAX_SIZE;
}

void SceneCameraManager::SetMoveCamera(Vec2 delta) {
  // The camera goes against the drag, so the room follows it: a delta of 10 to the right moves the
  // camera 10 to the left.
  SetMoveCameraArea(node().anchored_position() - delta);
}

// The target must also suit the size at which the movement ends, or the view would leave the
// backdrop.
void SceneCameraManager::SetMoveCameraArea(Vec2 position) {
  targetPosition_ = AllowedPosition(position, std::max(TargetCamera().size(), targetsize_));
  moving_ = true;
}

void SceneCameraManager::SetZoomeCamera(float distance) {
  targetsize_ = AllowedSize(TargetCamera().size() - distance);
  // Fits the old target to the new size, so targetsize_ has to be set first.
  SetMoveCameraArea(targetPosition_);
}

void SceneCameraManager::SetTrackingCamera(Ref<Node> target) {
  trackingTarget_ = std::move(target);
  // Needed for null as well: it wakes LateUpdate, which then eases back to the stored position and
  // size.
  moving_ = true;
}

void SceneCameraManager::ReleaseTrackingCamera() { SetTrackingCamera(nullptr); }

void SceneCameraManager::EaseTo(Vec2 position, float size) {
  const Vec2 from = node().anchored_position();
  node().SetAnchoredPosition(from + (position - from) * kEasing);
  TargetCamera().SetSize(std::lerp(TargetCamera().size(), size, kEasing));
}

void SceneCameraManager::LateUpdate() {
  if (!moving_) return;
  if (trackingTarget_) {
    // Returns before the arrival check, so moving_ stays raised and a walking target is followed
    // on. The limits of AllowedPosition do not apply here.
    return EaseTo(trackingTarget_->world_position() + kTrackingOffset, DEF_CAMERA_MIN_SIZE);
  }
  EaseTo(targetPosition_, targetsize_);
  // Easing leaves a remainder each time, so once both position and size are close enough they are
  // set exactly.
  if ((node().anchored_position() - targetPosition_).length() < kArrived &&
      std::abs(TargetCamera().size() - targetsize_) < kArrived) {
    node().SetAnchoredPosition(targetPosition_);
    TargetCamera().SetSize(targetsize_);
    moving_ = false;
  }
}

}  // namespace dovra
