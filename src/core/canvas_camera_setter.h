#pragma once

#include "engine/view.h"

namespace dovra {

// Gives the canvas on its node the main camera: the first active one on a node named "MainCamera".
class CanvasCameraSetter : public Component {
 public:
  // `dispose_camera` stands in until then, and is destroyed with its node unless it is the main
  // one.
  explicit CanvasCameraSetter(Ref<Camera> dispose_camera = {})
      : disposeCamera_(std::move(dispose_camera)) {}

 private:
  void Start() override;

  Ref<Camera> disposeCamera_;
};

}  // namespace dovra
