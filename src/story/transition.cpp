/*
 * Drives a callback along a cubic ease-out, adding up frame times until they pass the given
 * length.
 */
#include "story/transition.h"

#include "engine/frame_clock.h"
#include "util/ease.h"

namespace dovra {

Task Transition(float seconds, Callback<void(float)> apply) {
  const EaseExt::MathEase ease = EaseExt::GetEase(Ease::CubicEaseOut);
  for (float t = 0; seconds > 0 && t <= seconds; t += DeltaTime()) {
    apply(ease(t, 0, 1, seconds));
    co_await NextFrame();
  }
  apply(1);
}

}  // namespace dovra
