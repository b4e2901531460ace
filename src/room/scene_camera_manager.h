#pragma once

#include "engine/component.h"

namespace dovra {

class Camera;

// Eases the camera of its node to where drags and pinches send it, or after a monster.
class SceneCameraManager : public Component {
 public:
  static constexpr float DEF_CAMERA_MIN_SIZE = 100;
  static constexpr float DEF_CAMERA_MAX_SIZE = 312;
  static constexpr Vec2 DEF_CAMERA_POS{0, 264};
  // How far the view may leave home at the closest zoom. At the widest it cannot leave at all.
  static constexpr float DEF_CAMERA_HORIZONTAL_RANGE = 384;
  static constexpr float DEF_CAMERA_VERTICAL_RANGE = 192;

  Camera& TargetCamera() const;
  // Whether it is fully zoomed out.
  bool MinCameraSize() const;

  // Sets off for the allowed position that is nearest to this one.
  void SetMoveCameraArea(Vec2 position);
  // `delta` is the pointer's movement.
  void SetMoveCamera(Vec2 delta);
  void SetMoveCameraPos(Vec2 position) { SetMoveCameraArea(position); }
  // A positive distance zooms in.
  void SetZoomeCamera(float distance);

  void SetTrackingCamera(Ref<Node> target);
  // Returns to the view from before.
  void ReleaseTrackingCamera();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void EaseTo(Vec2 position, float size);

  Ref<Node> trackingTarget_;
  Vec2 targetPosition_ = DEF_CAMERA_POS;
  float targetsize_ = DEF_CAMERA_MAX_SIZE;
  bool moving_ = false;
};

}  // namespace dovra
