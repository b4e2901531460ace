#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace dovra {

// Makes a character picture blink, once or twice every few seconds.
class Mepachi : public Component {
 public:
  // `eye_image` lies over the face, on a node of its own; `eyes` are the frames of one blink.
  Mepachi(Ref<ui::Image> eye_image, std::vector<Sprite> eyes)
      : eyeImage_(std::move(eye_image)), animationEyes_(std::move(eyes)) {}

 private:
  void OnEnable() override { StartTask(Blink()); }
  void OnDisable() override;
  Task Blink();
  void OpenEyes();

  Ref<ui::Image> eyeImage_;
  std::vector<Sprite> animationEyes_;
};

}  // namespace dovra
