/*
 * Broadcasts a duration through one signal to the enabled quakers, each of which then runs its own
 * shaking task. The task jitters the node round a stored origin with a fading amplitude. Starting,
 * ending and disabling all go through the same reset, which puts the node back on that origin.
 */
#include "util/quaker.h"

#include "engine/node.h"
#include "engine/signal.h"
#include "platform/device.h"
#include "util/ease.h"

namespace dovra {
namespace {

constexpr float kAmplitude = 30;

Signal<float> quakeEvent;

// A point inside the unit sphere, seen from the front.
Vec2 RandomOffset() {
  platform::Random& random = platform::device().random();
  while (true) {
    const Vec2 point{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    // The third coordinate only helps to reject: (0.9, 0.3) with a depth of 0.5 has a squared
    // length of 1.15 and is drawn again. Points therefore gather towards the middle.
    if (std::hypot(point.x, point.y, random.Range(-1.f, 1.f)) <= 1) return point;
  }
}

}  // namespace

void Quaker::Quake(float seconds) { quakeEvent.Fire(seconds); }

void Quaker::OnEnable() { quakeEvent.Add(Bind(this, &Quaker::QuakeExec)); }

void Quaker::OnDisable() {
  quakeEvent.Remove(Bind(this, &Quaker::QuakeExec));
  Settle();
}

void Quaker::QuakeExec(float seconds) {
  // Must come first, or the new shake would take a displaced position as its origin. A duration of
  // zero or less just ends the running shake.
  Settle();
  if (seconds > 0) StartTask(Shake(seconds));
}

Task Quaker::Shake(float seconds) {
  const Vec2 origin = originPosition_.emplace(node().anchored_position());
  const EaseExt::MathEase ease = EaseExt::GetEase(Ease::ElasticEaseOut);
  for (float t = 0; t <= seconds; t += DeltaTime()) {
    // The ease starts at 30 and changes by -30, so the offset dies away to nothing.
    node().SetAnchoredPosition(origin + RandomOffset() * ease(t, kAmplitude, -kAmplitude, seconds));
    co_await NextFrame();
  }
  Settle();
}

void Quaker::Settle() {
  StopAllTasks();
  if (originPosition_) node().SetAnchoredPosition(*originPosition_);
  originPosition_.reset();
}

}  // namespace dovra
