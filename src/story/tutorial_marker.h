#pragma once

#include <string>

#include "engine/component.h"

namespace dovra {

namespace ui {
class Image;
}

// A bobbing picture that points at its node's position: from above, or from below where there is
// no room above.
class TutorialMarker : public Component {
 public:
  explicit TutorialMarker(std::string art) : art_(std::move(art)) {}
  Widget Layout();

  // It goes on moving in a paused game, which is when it points into panels.
  bool is_visual() const override { return true; }

 private:
  void LateUpdate() override;

  std::string art_;
  Ref<Node> pointer_;
  Ref<ui::Image> ring_;
};

}  // namespace dovra
