#pragma once

#include <optional>

#include "engine/component.h"

namespace dovra {

// Marks a node that shakes in a quake. No row or column may be placing it.
class Quaker : public Component {
 public:
  // Shakes every enabled quaker. One that is shaking starts again round the same origin.
  static void Quake(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void QuakeExec(float seconds);
  Task Shake(float seconds);
  void Settle();

  std::optional<Vec2> originPosition_;  // anchored; set while it shakes
};

}  // namespace dovra
