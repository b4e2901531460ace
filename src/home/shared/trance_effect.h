#pragma once

#include "engine/ui/one_shot_effect.h"

namespace dovra {

class ParticleEmitter;
namespace ui {
class Group;
class Image;
}  // namespace ui

// The rite of reincarnation, over the whole screen. It plays whenever its node is shown. At
// kCoveredAt it hides all that is behind it, which is when to put the result there; it swallows the
// pointer until that cover has lifted.
class TranceEffect : public ui::OneShotEffect {
 public:
  enum class Outcome { Success, Failure };

  static constexpr float kCoveredAt = 3;  // seconds
  static constexpr float kAfterglow = 2;  // seconds more, until nothing is left to see

  explicit TranceEffect(Outcome outcome);
  // It starts hidden.
  Widget Layout();

 private:
  void Pose(float seconds) override;

  bool success_;
  Ref<ui::Group> rite_;
  Ref<Node> outerCircle_;
  Ref<Node> innerCircle_;
  Ref<Node> soul_;
  Ref<ui::Group> verdict_;
  Ref<ui::Image> cover_;
  Ref<ParticleEmitter> motes_;
  Ref<ParticleEmitter> burst_;
};

}  // namespace dovra
