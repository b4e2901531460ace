#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"
#include "platform/random.h"

namespace dovra {

// Throws out small sprites from its node's pivot. They live in the parent's space, so moving the
// emitter leaves a trail.
class ParticleEmitter : public ui::Graphic {
 public:
  // Each particle draws its own value between the two.
  struct Range {
    float min = 0;
    float max = 0;
  };

  struct Style {
    Sprite sprite;
    platform::Blend blend = platform::Blend::Normal;

    // What Play does: a burst at once, then `rate` a second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool loop = false;  // keeps up the rate until Stop

    Rect area;  // where particles are born
    Range life{1, 1};
    Range size{16, 16};  // the width
    Range speed;
    Range direction{0, 360};  // degrees; 90 is up
    Range rotation;
    Range spin;      // degrees a second
    Vec2 gravity;    // units a second, each second
    float drag = 0;  // how fast the speed dies away; 1 leaves a third after a second

    // From birth to death. Particles also fade out over the last part of their life.
    Color start_color;
    Color end_color;
    float end_scale = 1;
  };

  explicit ParticleEmitter(Style style);

  void Emit(int count);
  // Both also reach the emitters under this node. Particles that are out live on after a stop.
  void Play();
  void Stop();

  int particle_count() const { return static_cast<int>(particles_.size()); }

  void Draw(const Painter& painter, const Rect& rect) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float life;
    float age = 0;
  };

  static void SetPlaying(const Node& node, bool playing);
  float Pick(Range range);

  Style style_;
  platform::Random random_;  // its own, so that decoration never changes the game's dice
  std::vector<Particle> particles_;
  float seconds_left_ = 0;
  float owed_ = 0;  // the fraction of a particle that the rate has added up to
};

}  // namespace dovra
