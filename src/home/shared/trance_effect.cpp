/*
 * Draws the rite as a function of the seconds elapsed. Layout stacks the rite, a full-screen cover
 * and a burst of particles, and Pose sets scale, rotation and opacity afresh from the time alone,
 * while starting particles and switching the rite on or off hang on Reached. The circles and the
 * soul grow in first, the verdict follows at 1.6 seconds, the cover hides everything around 3 and
 * is gone at 3.7.
 */
#include "home/shared/trance_effect.h"

#include <algorithm>

#include "engine/effects/particle_emitter.h"
#include "skin/kit.h"
#include "util/ease.h"

namespace dovra {

using namespace skin;

namespace {

constexpr float kVerdictAt = 1.6f;
constexpr float kLiftedAt = TranceEffect::kCoveredAt + 0.7f;

// 0 up to `from` and 1 from `to` on.
float Phase(float seconds, float from, float to, Ease ease = Ease::CubicEaseOut) {
  // The easing function gets elapsed time, start, change and duration. The clamp keeps the elapsed
  // time within the duration, and `to` must lie after `from`. Phase(1.8, 1.6, 2.0) is halfway:
  // 0.875 with the default cubic ease, 0.5 with Ease::Line.
  return EaseExt::GetEase(ease)(std::clamp(seconds, from, to) - from, 0, 1, to - from);
}

void Place(Node& node, float scale, float degrees) {
  node.SetScale({scale, scale});
  node.SetRotation({0, 0, degrees});
}

Widget Motes(Color color) {
  // The motes are emitted for exactly as long as the rite is visible, since Pose switches the rite
  // off at kCoveredAt.
  return Widget().At(kCenter).With<ParticleEmitter>(
      ParticleEmitter::Style{.sprite = Sprite::Packed("particles/spark"),
                             .rate = 45,
                             .duration = TranceEffect::kCoveredAt,
                             .area = {{-520, -340}, {520, 60}},
                             .life = {0.9f, 1.5f},
                             .size = {12, 34},
                             .speed = {90, 240},
                             .direction = {85, 95},
                             .start_color = color,
                             .end_color = kWhite});
}

Widget Burst(bool success) {
  return Widget().At(kCenter).With<ParticleEmitter>(ParticleEmitter::Style{
      .sprite = Sprite::Packed(success ? "particles/star" : "particles/smoke"),
      .burst = 44,
      .life = {0.9f, 1.7f},
      .size = {success ? 20.f : 60.f, success ? 48.f : 130.f},
      .speed = {350, 1150},
      .spin = {-200, 200},
      .gravity = {0, success ? -260.f : 60.f},
      .drag = 1.8f,
      .start_color = success ? kGold : kViolet.WithAlpha(0.7f),
      .end_color = success ? kParchment : kPlum.WithAlpha(0.3f)});
}

}  // namespace

TranceEffect::TranceEffect(Outcome outcome)
    : OneShotEffect(kLiftedAt), success_(outcome == Outcome::Success) {}

Widget TranceEffect::Layout() {
  const Color light = success_ ? kGold : kViolet;
  Widget rite = Area(Wash(kInk.WithAlpha(0.95f)), Motes(light).Into(motes_),
                     Art("art/magic_circle").Tinted(light).At(kCenter).Into(outerCircle_),
                     Art("art/magic_circle").Tinted(kTeal).At(kCenter).Into(innerCircle_),
                     Area(Art("particles/glow").Tinted(kSky).Size(340, 340).At(kCenter),
                          Icon("soul", 130).At(kCenter))
                         .At(kCenter)
                         .Into(soul_),
                     Plate(CenteredLabel(success_ ? "転生成功！" : "転生失敗……", kProclamation))
                         .Padding({64, 4, 48, 10})
                         .With<ui::Group>()
                         .With<Canvas>(std::nullopt, 1)  // over the burst
                         .At(kCenter, 0, -190)
                         .Into(verdict_));
  // The cover and the burst are siblings of the rite, not children, so they go on when the rite is
  // switched off behind them.
  return Area(std::move(rite).Fill().With<ui::Group>().Into(rite_),
              Wash(success_ ? kParchment : kInk).Into(cover_), Burst(success_).Into(burst_))
      .Fill()
      .Hidden();
}

void TranceEffect::Pose(float seconds) {
  // An earlier run leaves the rite inactive, so it is switched on again here, before the motes
  // inside it are started.
  if (Reached(0)) {
    rite_->node().SetActive(true);
    motes_->Play();
  }
  // The burst plays twice, once with the verdict and once more as the result is uncovered.
  if (Reached(kVerdictAt) || Reached(kCoveredAt)) burst_->Play();
  if (Reached(kCoveredAt)) rite_->node().SetActive(false);

  const float verdict = Phase(seconds, kVerdictAt, kVerdictAt + 0.4f);
  // A rite that fails winds down instead of speeding up.
  const float turn = success_ ? 40 * seconds * seconds : 150 * Phase(seconds, 0, kCoveredAt);
  // From 1.6 to 2 seconds the circles and the soul grow to 1.15 times their size on success, or
  // shrink to 0.8 on failure.
  const float swell = 1 + (success_ ? 0.15f : -0.2f) * verdict;

  rite_->SetAlpha(Phase(seconds, 0, 0.5f));
  // The circles turn in opposite directions, the inner one twice as far. By 3 seconds the outer
  // has turned 360 degrees on success and 150 on failure.
  Place(*outerCircle_, 1.1f * swell * Phase(seconds, 0, 0.8f), -turn);
  Place(*innerCircle_, 0.5f * swell * Phase(seconds, 0.3f, 1.1f), 2 * turn);
  // The soul sways by up to 8 degrees to either side, about once a second.
  Place(*soul_, swell * Phase(seconds, 0.5f, 1.2f), 8 * std::sin(6 * seconds));
  // The verdict shrinks from 1.6 times its size to its normal size while it fades in.
  Place(verdict_->node(), 1.6f - 0.6f * verdict, 0);
  verdict_->SetAlpha(verdict);
  // The difference of two phases makes one pulse: opacity rises evenly from 2.6 to 2.95 seconds,
  // stays at 1 until 3.1 and falls to 0 at 3.7. The margin on both sides of kCoveredAt keeps the
  // switch at 3 seconds out of sight, even when a frame falls slightly before or after it.
  cover_->SetAlpha(Phase(seconds, kCoveredAt - 0.4f, kCoveredAt - 0.05f, Ease::Line) -
                   Phase(seconds, kCoveredAt + 0.1f, kLiftedAt));
}

}  // namespace dovra
