// The looks of the particle effects that monsters play.

#include "engine/effects/particle_emitter.h"
#include "engine/node.h"
#include "room/monster/monster_manager.h"

namespace dovra {
namespace {

using Style = ParticleEmitter::Style;

constexpr Color kGold = Color::Hex(0xffd966);
constexpr Color kGreen = Color::Hex(0x8ff0a4);
constexpr Color kBlue = Color::Hex(0x8fd8ff);
constexpr Color kGloom = Color::Hex(0x5b4a7a, 0.8f);

// Spawn areas as two opposite corners, measured from the monster's feet with y upwards. kChest is
// thus an 8 by 8 square that starts 36 above the ground.
constexpr Rect kChest{{-4, 36}, {4, 44}};
constexpr Rect kMouth{{-22, 12}, {22, 20}};
constexpr Rect kBody{{-52, 0}, {52, 50}};
constexpr Rect kHead{{-52, 62}, {52, 78}};

Sprite Particle(const char* name) { return Sprite::Packed(std::string("particles/") + name); }

// A burst with no rate set. The drag brakes the fast start, and equal start and end colours hold
// the tint while the stars shrink to 0.6.
Style StarBurst(Color color) {
  return {.sprite = Particle("star"),
          .burst = 12,
          .area = kChest,
          .life = {0.5f, 0.8f},
          .size = {11, 17},
          .speed = {210, 290},
          .rotation = {0, 360},
          .spin = {-240, 240},
          .drag = 3,
          .start_color = color,
          .end_color = color,
          .end_scale = 0.6f};
}

// Rate times duration gives about 31 sparks (9 x 3.5) after the opening 4. Only the end colour is
// set, so the tint comes in as a spark ages.
Style Sparkles(Color color) {
  return {.sprite = Particle("spark"),
          .burst = 4,
          .rate = 9,
          .duration = 3.5f,
          .area = kBody,
          .life = {0.8f, 1.3f},
          .size = {10, 18},
          .speed = {25, 50},
          .direction = {80, 100},
          .end_color = color,
          .end_scale = 0.4f};
}

// Hearts or notes that float up from the head.
Style Floating(const char* sprite, float rate) {
  // Directions are in degrees with 90 straight up, so these fan out 35 to either side of it.
  return {.sprite = Particle(sprite),
          .burst = 1,
          .rate = rate,
          .duration = 3.8f,
          .area = kHead,
          .life = {1.1f, 1.5f},
          .size = {13, 19},
          .speed = {22, 36},
          .direction = {55, 125},
          .rotation = {-15, 15},
          .end_scale = 1.2f};
}

// Crumbs fly up and sideways, then gravity wins: one thrown straight up at 95 stops rising after
// about 0.32 (95 / 300), well within the shortest life of 0.5, so its fall is seen too.
Style Crumbs() {
  return {.sprite = Particle("crumb"),
          .rate = 9,
          .duration = 4.5f,
          .area = kMouth,
          .life = {0.5f, 0.7f},
          .size = {6, 10},
          .speed = {55, 95},
          .direction = {10, 170},
          .rotation = {0, 360},
          .spin = {-300, 300},
          .gravity = {0, -300}};
}

// Directions around 270 point down, so the smoke sinks from the head over the body, growing to one
// and a half times its size.
Style Gloom() {
  return {.sprite = Particle("smoke"),
          .burst = 3,
          .rate = 3,
          .duration = 3,
          .area = kHead,
          .life = {1, 1.6f},
          .size = {20, 30},
          .speed = {8, 16},
          .direction = {240, 300},
          .start_color = kGloom,
          .end_color = kGloom,
          .end_scale = 1.5f};
}

// Sets no speed and leaves the movement to gravity, which by itself carries a drop about 38 down
// in a life of 0.8 (half of 120 x 0.64).
Style Sweat() {
  return {.sprite = Particle("drop"),
          .rate = 2,
          .duration = 3,
          .area = kHead,
          .life = {0.6f, 0.8f},
          .size = {9, 12},
          .gravity = {0, -120}};
}

// The order counts: GetEffect puts the first style on the root node, and that emitter is the one
// MonsterObjectEffector keeps and plays.
std::vector<Style> StylesOf(MonsterManager::EffectType type) {
  using enum MonsterManager::EffectType;
  switch (type) {
    case MonsterTap:
      return {StarBurst(kGold)};
    case RecoveryStamina:
      return {StarBurst(kGreen), Sparkles(kGreen)};
    case Eat:
      return {Crumbs(), Floating("heart", 1)};
    case RecoveryMood:
      return {Sparkles(kGold), Floating("note", 2), Floating("heart", 1.5f)};
    case Down:
      return {Gloom(), Sweat()};
    case RecoveryMix1:
      return {Crumbs(), Sparkles(kGreen)};
    case RecoveryMix2:
      return {Crumbs(), Floating("note", 2)};
    case RecoveryMix3:
      return {StarBurst(kBlue), Sparkles(kGreen), Floating("heart", 2)};
  }
  // Reached only by a value outside the enum. The empty list makes GetEffect return null, which
  // the effector checks for.
  return {};
}

}  // namespace

std::unique_ptr<Node> MonsterManager::GetEffect(EffectType type) {
  std::unique_ptr<Node> effect;
  // The loop keeps the temporary list alive, so each style can be moved out of it. RecoveryMood
  // ends up as a root with sparkles and two children, for the notes and the hearts.
  for (Style& style : StylesOf(type)) {
    // The first emitter plays the others with it.
    if (!effect) {
      effect = std::make_unique<Node>("effect");
      effect->Add<ParticleEmitter>(std::move(style));
    } else {
      effect->AddChild("").Add<ParticleEmitter>(std::move(style));
    }
  }
  return effect;
}

}  // namespace dovra
