/*
 * Steps a world by hand, then counts live particles or reads drawn vertices to check how emitters
 * play, die away and stay put.
 */
#include "engine/effects/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace dovra {
namespace {

TEST(ParticleEmitter, PlaysWithItsChildrenAndDiesAway) {
  World world;
  Node& node = world.LoadScene("scene", nullptr).AddChild("effect");
  auto& burst = node.Add<ParticleEmitter>(ParticleEmitter::Style{.burst = 5, .life = {0.5f, 0.9f}});
  // Only the parent's Play starts this one: 20 a second for half a second makes 10, whose life of
  // 9 outlasts the loop, while the parent's five die within 0.9.
  auto& stream = node.AddChild("child").Add<ParticleEmitter>(
      ParticleEmitter::Style{.rate = 20, .duration = 0.5f, .life = {9, 9}});

  burst.Play();
  EXPECT_EQ(burst.particle_count(), 5);
  for (int i = 0; i < kFramesPerSecond; ++i) world.Step();
  EXPECT_EQ(burst.particle_count(), 0);
  EXPECT_EQ(stream.particle_count(), 10);
  node.SetActive(false);
  EXPECT_EQ(stream.particle_count(), 0);
}

TEST(ParticleEmitter, LeavesItsParticlesBehindWhenItMoves) {
  World world;
  Node& node = world.LoadScene("scene", nullptr).AddChild("trail");
  auto& trail = node.Add<ParticleEmitter>(ParticleEmitter::Style{
      .sprite = Sprite::Decode("dot", R"(<svg width="8" height="4"/>)"), .size = {20, 20}});
  node.SetLocalPosition({100, 0});
  trail.Emit(1);
  node.SetLocalPosition({-200, 30});

  // The 8 by 4 sprite is 20 wide and so 10 high: its corner is 10 left of and 5 above (100, 0),
  // where it was emitted.
  platform::DrawList list;
  world.Draw(list, 1);
  EXPECT_EQ(list.vertices.at(0).position, (Vec2{90, 5}));
}

}  // namespace
}  // namespace dovra
