/*
 * Keeps a list of short-lived sprites that Emit appends to, Update moves and Draw shows. Play and
 * Stop walk the subtree and set a countdown, besides the burst that Play emits at once; Update
 * spends the countdown and turns the rate into whole particles. It moves and erases the old
 * particles before it adds new ones, so what the rate adds has not moved or aged yet.
 */
#include "engine/effects/particle_emitter.h"

#include <algorithm>

#include "engine/node.h"

namespace dovra {
namespace {

constexpr int kMaxParticles = 1000;
constexpr float kFadingShare = 0.35f;

Color Mix(Color from, Color to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

// Gives 1, 2, 3… in the order in which emitters are built, so no two share a seed.
uint64_t NextSeed() {
  static uint64_t count = 0;
  return ++count;
}

}  // namespace

ParticleEmitter::ParticleEmitter(Style style) : style_(std::move(style)), random_(NextSeed()) {}

float ParticleEmitter::Pick(Range range) { return random_.Range(range.min, range.max); }

void ParticleEmitter::Emit(int count) {
  const Vec2 origin = node().local_position();
  const Rect& area = style_.area;
  // Past the limit the rest of the count is dropped, not owed: with 990 out, a burst of 50 adds
  // 10.
  for (; count > 0 && particle_count() < kMaxParticles; --count) {
    const float angle = Pick(style_.direction) * kDegreesToRadians;
    // A life lasts at least one frame, so that Draw never divides by zero.
    particles_.push_back(
        {.position = origin + Vec2{Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})},
         .velocity = Vec2{std::cos(angle), std::sin(angle)} * Pick(style_.speed),
         .size = Pick(style_.size),
         .rotation = Pick(style_.rotation),
         .spin = Pick(style_.spin),
         .life = std::max(Pick(style_.life), DeltaTime())});
  }
}

void ParticleEmitter::Play() { SetPlaying(node(), true); }

void ParticleEmitter::Stop() { SetPlaying(node(), false); }

void ParticleEmitter::SetPlaying(const Node& node, bool playing) {
  if (ParticleEmitter* const emitter = node.Find<ParticleEmitter>()) {
    const Style& style = emitter->style_;
    emitter->seconds_left_ = !playing ? 0 : style.loop ? INFINITY : style.duration;
    if (playing) emitter->Emit(style.burst);
  }
  for (const auto& child : node.children()) SetPlaying(*child, playing);
}

void ParticleEmitter::Update() {
  const float kept_speed = std::exp(-style_.drag * DeltaTime());
  for (Particle& particle : particles_) {
    particle.age += DeltaTime();
    particle.velocity = (particle.velocity + style_.gravity * DeltaTime()) * kept_speed;
    particle.position += particle.velocity * DeltaTime();
    particle.rotation += particle.spin * DeltaTime();
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (seconds_left_ <= 0) return;
  owed_ += style_.rate * std::min(seconds_left_, DeltaTime());
  seconds_left_ -= DeltaTime();
  // Rounding to the nearest lets owed_ fall below zero: at 20 a second each frame adds 0.67, so 1
  // is born and -0.33 stays, then 0, then 1, which makes 2 in three frames.
  const int due = static_cast<int>(std::lround(owed_));
  owed_ -= due;
  Emit(due);
}

// A pooled object must not come back with the sparks of its last use.
void ParticleEmitter::OnDisable() {
  particles_.clear();
  seconds_left_ = 0;
}

void ParticleEmitter::Draw(const Painter& painter, const Rect&) {
  if (particles_.empty() || !style_.sprite) return;
  const Vec2 origin = node().local_position();
  // Half the extent for a width of 1: a sprite of 64 by 32 gives (0.5, 0.25), so a size of 16
  // draws 16 by 8.
  const Vec2 half = style_.sprite.size() / (2 * style_.sprite.size().x);
  Painter placed = painter;
  placed.blend = style_.blend;
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float size = particle.size * std::lerp(1.f, style_.end_scale, t);
    Color shown = Mix(style_.start_color, style_.end_color, t) * color();
    // Stays full until t is 0.65, then falls in a line: at t = 0.825 half is left.
    shown.a *= std::min(1.f, (1 - t) / kFadingShare);
    placed.transform =
        painter.transform * Affine::From(particle.position - origin, particle.rotation);
    style_.sprite.Draw(placed, {half * -size, half * size}, shown);
  }
}

}  // namespace dovra
