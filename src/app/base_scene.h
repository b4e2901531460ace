#pragma once

#include "engine/component.h"

namespace dovra {

class ParticleEmitter;
namespace ui {
class Image;
class Text;
}  // namespace ui

// Shows the opening, asks for the title screen, and from then on sparkles under the pointer.
class BaseScene : public Component {
 public:
  Widget Layout();

 private:
  void Start() override { StartTask(Boot()); }
  void Update() override;
  Task Boot();
  void FollowPointer();

  Ref<Node> opening_;
  Ref<ui::Image> openingFadeImage_;
  Ref<ui::Text> versionText_;
  Ref<ParticleEmitter> tapEffect_;
  Ref<ParticleEmitter> dragEffect_;
  float dragDistance_ = 0;
  Vec2 beforPosition_;
};

}  // namespace dovra
