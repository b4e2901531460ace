#pragma once

#include "engine/signal.h"
#include "engine/ui/graphic.h"

namespace dovra::ui {

// Plays once each time its node is shown, for `length` seconds, and swallows the pointer over its
// node's rectangle meanwhile: give it Fill() over what it must keep from being tapped. A subclass
// poses its looks in each frame. It stays on screen when it has played, until it is hidden.
class OneShotEffect : public Graphic {
 public:
  explicit OneShotEffect(float length) : length_(length) {}

  float length() const { return length_; }
  bool playing() const { return playing_; }
  // When the length has passed; not when it is hidden before.
  Signal<> on_played;

 protected:
  // Once a frame, from 0 up to the length, with the seconds since the start.
  virtual void Pose(float seconds) = 0;
  // In Pose: whether `at` seconds came in this frame.
  bool Reached(float at) const;

 private:
  void OnEnable() override { StartTask(Play()); }
  void OnDisable() override { SetPlaying(false); }
  Task Play();
  void SetPlaying(bool playing);

  float length_;
  long frame_ = 0;
  bool playing_ = false;
};

}  // namespace dovra::ui
