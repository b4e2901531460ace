/*
 * Runs a task that poses the effect once a frame, counting whole frames.
 */
#include "engine/ui/one_shot_effect.h"

#include <cmath>

namespace dovra::ui {

namespace {

long FrameAt(float seconds) { return std::lround(seconds * kFramesPerSecond); }

}  // namespace

// Compares rounded frame numbers, so a time between two frames still matches exactly one.
bool OneShotEffect::Reached(float at) const { return FrameAt(at) == frame_; }

Task OneShotEffect::Play() {
  SetPlaying(true);
  for (frame_ = 0; frame_ <= FrameAt(length_); ++frame_) {
    Pose(static_cast<float>(frame_) * DeltaTime());
    co_await NextFrame();
  }
  SetPlaying(false);
  on_played.Fire();
}

void OneShotEffect::SetPlaying(bool playing) {
  playing_ = playing;
  SetRaycastTarget(playing);
}

}  // namespace dovra::ui
