#pragma once

#include "engine/ui/one_shot_effect.h"

namespace dovra {

class ParticleEmitter;
namespace ui {
class Group;
}

// What the screen shows over everything once a fusion or a treatment is done, for its length.
class FusionEffect : public ui::OneShotEffect {
 public:
  enum class Kind { Success, Failure, Treatment };

  static constexpr float kLength = 3;  // seconds

  explicit FusionEffect(Kind kind) : OneShotEffect(kLength), kind_(kind) {}
  // It starts hidden.
  Widget Layout();

 private:
  void Pose(float seconds) override;

  Kind kind_;
  Ref<ui::Group> scene_;
  Ref<Node> circle_;
  Ref<Node> left_, right_;
  Ref<ui::Group> verdict_;
  Ref<ParticleEmitter> motes_;
  Ref<ParticleEmitter> burst_;
};

}  // namespace dovra
