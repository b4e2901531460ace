/*
 * Plays the short animation that shows a fusion succeeding or failing, or a treatment finishing.
 * Layout builds the scene from kind_, so the kind has to be set first, and keeps references to the
 * parts that move. Pose then places those parts from the elapsed seconds alone, while the two
 * particle emitters are started when their moment is reached. Motes and movement fill the time up
 * to kMeetAt; the burst and the verdict follow, and the scene fades out towards kLength.
 */
#include "activities/fusion/fusion_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/particle_emitter.h"
#include "skin/kit.h"
#include "util/ease.h"

namespace dovra {

using namespace skin;

namespace {

constexpr float kMeetAt = 1.1f;  // the two souls meet, or the patient is healed
// The fade takes the last 0.4 seconds of the effect.
constexpr float kFadeFrom = FusionEffect::kLength - 0.4f;

// 0 up to `from` and 1 from `to` on.
float Phase(float seconds, float from, float to, Ease ease = Ease::CubicEaseOut) {
  // Clamping holds the result at its end values outside the span. From 0.2 to 1.1, second 0.65 is
  // passed on as 0.45 of 0.9, half of the way before easing. The two ends must differ, as their
  // distance is the duration.
  return EaseExt::GetEase(ease)(std::clamp(seconds, from, to) - from, 0, 1, to - from);
}

struct Looks {
  Color light;
  const char* verdict;
  const char* mote;
  const char* burst;
};

Looks LooksOf(FusionEffect::Kind kind) {
  switch (kind) {
    case FusionEffect::Kind::Success:
      return {kGold, "融合成功！", "particles/spark", "particles/star"};
    case FusionEffect::Kind::Failure:
      return {kViolet, "融合失敗……", "particles/spark", "particles/smoke"};
    default:
      return {kLeaf, "治療完了！", "particles/drop", "particles/heart"};
  }
}

// The duration is kMeetAt, so motes started at 0 stop being emitted as the burst begins.
Widget Motes(const Looks& looks) {
  return Widget().At(kCenter).With<ParticleEmitter>(
      ParticleEmitter::Style{.sprite = Sprite::Packed(looks.mote),
                             .rate = 40,
                             .duration = kMeetAt,
                             .area = {{-420, -260}, {420, 260}},
                             .life = {0.6f, 1.1f},
                             .size = {10, 28},
                             .speed = {60, 160},
                             .direction = {0, 360},
                             .start_color = looks.light,
                             .end_color = kWhite});
}

// A failure throws larger, partly transparent puffs, with a gravity of the opposite sign to that
// of the other kinds.
Widget Burst(const Looks& looks, bool failure) {
  return Widget().At(kCenter).With<ParticleEmitter>(
      ParticleEmitter::Style{.sprite = Sprite::Packed(looks.burst),
                             .burst = 40,
                             .life = {0.8f, 1.5f},
                             .size = {failure ? 60.f : 22.f, failure ? 120.f : 46.f},
                             .speed = {300, 1000},
                             .spin = {-200, 200},
                             .gravity = {0, failure ? 60.f : -240.f},
                             .drag = 1.8f,
                             .start_color = failure ? kViolet.WithAlpha(0.7f) : looks.light,
                             .end_color = failure ? kPlum.WithAlpha(0.3f) : kParchment});
}

// Sets all three values every time, so leaving out `degrees` turns the node back to 0.
void Place(Node& node, Vec2 position, float scale, float degrees = 0) {
  node.SetAnchoredPosition(position);
  node.SetScale({scale, scale});
  node.SetRotation({0, 0, degrees});
}

}  // namespace

Widget FusionEffect::Layout() {
  const Looks looks = LooksOf(kind_);
  const bool treatment = kind_ == Kind::Treatment;
  const auto soul = [&](const char* icon) {
    return Area(Art("particles/glow").Tinted(looks.light).Size(220, 220).At(kCenter),
                Icon(icon, 96).At(kCenter))
        .At(kCenter);
  };
  Widget scene = Area(Wash(kInk.WithAlpha(0.92f)), Motes(looks).Into(motes_),
                      Art("art/magic_circle").Tinted(looks.light).At(kCenter).Into(circle_),
                      soul(treatment ? "treatment" : "monster").Into(left_),
                      soul(treatment ? "heart" : "monster").Into(right_),
                      Plate(CenteredLabel(looks.verdict, kProclamation))
                          .Padding({64, 4, 48, 10})
                          .With<ui::Group>()
                          .With<Canvas>(std::nullopt, 1)  // over the burst
                          .At(kCenter, 0, -200)
                          .Into(verdict_));
  // The burst is a sibling of scene_, so the fade of the scene does not touch it. The verdict lies
  // inside the scene and has a group of its own, which lets it appear separately.
  return Area(std::move(scene).Fill().With<ui::Group>().Into(scene_),
              Burst(looks, kind_ == Kind::Failure).Into(burst_))
      .Fill()
      .Hidden();
}

void FusionEffect::Pose(float seconds) {
  if (Reached(0)) motes_->Play();
  if (Reached(kMeetAt)) burst_->Play();

  const float meet = Phase(seconds, 0.2f, kMeetAt, Ease::CubicEaseIn);
  const float verdict = Phase(seconds, kMeetAt, kMeetAt + 0.4f);
  const bool failure = kind_ == Kind::Failure;
  // A fusion draws the two together; a treatment lifts the heart into the patient.
  if (kind_ == Kind::Treatment) {
    Place(*left_, {0, 20}, 1 + 0.2f * verdict);
    // The heart climbs from y -160 to 20, where the patient is, while its scale falls from 0.61 to
    // 0.01.
    Place(*right_, {0, -160 + 180 * meet}, 0.6f * (1 - meet) + 0.01f);
  } else {
    // The two start 260 to either side and come together at 0. By then the right one has shrunk to
    // 0.01, and the left one goes on to grow to 1.3, or to shrink to 0.7 on a failure.
    const float apart = 260 * (1 - meet);
    Place(*left_, {-apart, 20}, 1 + (failure ? -0.3f : 0.3f) * verdict, 10 * std::sin(7 * seconds));
    Place(*right_, {apart, 20}, (1 - meet) + 0.01f, -10 * std::sin(7 * seconds));
  }
  // On a failure the circle slows down and stops at 120 degrees as the two meet; otherwise it
  // keeps speeding up, with 60 degrees after one second and 240 after two.
  const float turn = failure ? 120 * Phase(seconds, 0, kMeetAt) : 60 * seconds * seconds;
  Place(*circle_, {0, 20}, 1.1f * Phase(seconds, 0, 0.6f), -turn);
  // The verdict starts at 1.6 times its size and settles at 1 as it becomes opaque.
  Place(verdict_->node(), {0, -200}, 1.6f - 0.6f * verdict);
  verdict_->SetAlpha(verdict);
  // Fade-in and fade-out are multiplied, so each has no effect while its factor is 1. At 0.2
  // seconds before the end, half of the linear fade is done and the alpha is 0.5.
  scene_->SetAlpha(Phase(seconds, 0, 0.3f) * (1 - Phase(seconds, kFadeFrom, kLength, Ease::Line)));
}

}  // namespace dovra
