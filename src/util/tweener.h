#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "util/tween_setter.h"

// Animations as trees of steps:
//
//   Tweener::Serial(Tweener::Tween(body_, 0.2f, Ease::CubicEaseOut).TwAnchorY(0).TwAlpha(1),
//                   Tweener::Func(Bind(this, &Panel::OnOpened)))
//       .TwPlay();
//
// What is played runs to its end whatever becomes of the screen that played it. Every element of a
// list takes a frame more than its own length, and so does the list.
namespace dovra::Tweener {

struct TweenWait {
  float waitTime = 0;
};

struct TweenFunc {
  Action callBack;
};

// Any step. Copies are the same step, so one can be kept, stopped and played again.
// The default one does nothing.
class ITweens {
 public:
  ITweens() = default;
  ITweens(TweenSetter setter);
  ITweens(TweenWait wait);
  ITweens(TweenFunc func);

 protected:
  friend class TweenerExecutor;
  struct Step;

  std::shared_ptr<Step> step_;
};

class TweensList : public ITweens {
 public:
  TweensList() = default;
  TweensList(bool serial, std::vector<ITweens> tweens);

  void TwPlay() const;
};

inline TweenSetter Tween(TweenTarget target, float seconds, Ease easing) {
  return {std::move(target), seconds, easing};
}
// Sets its values at once.
inline TweenSetter Prop(TweenTarget target) { return {std::move(target), {}, Ease::Line}; }
inline TweenWait Wait(float seconds) { return {seconds}; }
inline TweenFunc Func(Action callback) { return {std::move(callback)}; }

inline TweensList Serial(std::vector<ITweens> steps) { return {true, std::move(steps)}; }
inline TweensList Parallel(std::vector<ITweens> steps) { return {false, std::move(steps)}; }
TweensList Serial(std::convertible_to<ITweens> auto... steps) {
  return {true, {ITweens(std::move(steps))...}};
}
TweensList Parallel(std::convertible_to<ITweens> auto... steps) {
  return {false, {ITweens(std::move(steps))...}};
}

// A setter or a list as a task, for a caller that wants to wait for it or to stop it.
Task TweenExec(ITweens tweens);
// Leaves the elements of every parallel list in it where they stand, without their callbacks. A
// serial list goes on with its next element unless the task that runs it is stopped too.
void StopTween(const ITweens& tweens);

// Plays one animation at a time, for something that may be closed while it still opens.
class Slot {
 public:
  // Stops the last one where it stands, without its callbacks.
  void Play(ITweens tweens) {
    StopTween(playing_);
    playing_ = Parallel(std::move(tweens));
    playing_.TwPlay();
  }
  // For an owner that goes before its animation ends.
  void Stop() { StopTween(std::exchange(playing_, {})); }

 private:
  TweensList playing_;
};

}  // namespace dovra::Tweener
