#pragma once

#include <vector>

#include "engine/component.h"

namespace dovra {

// Marks a subtree that stands still behind a modal panel. It is still drawn.
class Pauser : public Component {
 public:
  // These do not count: one Resume ends any number of pauses.
  static void Pause();
  static void Resume();
  static bool isPause();

 private:
  void Start() override;
  void OnPause();
  void OnResume();
  void Collect(const Node& node);

  std::vector<Ref<Component>> pauseBehavs_;
};

}  // namespace dovra
