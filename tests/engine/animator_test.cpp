#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/world.h"

namespace dovra {
namespace {

// The hand is listed before its parent, and is the only part with a sprite.
constexpr char kWave[] = R"({"timelines": [{"id": 7, "linkage": "arm",
  "parts": [{"name": "hand", "sprite": "hand", "pivot": [0, 10], "position": [100, 0], "parent": "arm"},
            {"name": "arm", "position": [0, 50]}],
  "sequences": [
    {"name": "idle", "frames": 4, "loop": true, "events": {"0": ["tick"]},
     "tracks": {"arm": {"x": [[0, 0, "linear"], [2, 20, "hold"], [4, 0]]}}},
    {"name": "raise", "frames": 4, "tracks": {"arm": {"rotation": [[0, 0], [4, 90]]}},
     "events": {"4": ["up"]}},
    {"name": "blink", "frames": 2, "hide": ["arm"], "next": "idle"}]}]})";

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    Bind(animator_);
    animator_.SetFrameRate(kFramesPerSecond / 2);
    animator_.on_frame_event.Add(
        Unowned([this](const auto& texts, Animator&) { events_ += texts.at(0) + ' '; }));
  }

  static void Bind(Animator& animator) {
    animator.SetTimeline(AnimationAsset::Decode("wave", kWave), 7, [](const std::string& name) {
      return Sprite::Decode(name, R"(<svg width="20" height="10"/>)");
    });
  }

  void Run(int frames) {
    while (frames-- > 0) world_.Step();
  }

  World world_;
  Animator& animator_ = world_.LoadScene("scene", nullptr).AddChild("figure").Add<Animator>();
  std::string events_;
};

TEST_F(AnimatorTest, LoopsBetweenKeysAndIsNotRestartedByPlay) {
  animator_.SetPivotOffset({0, 1});
  EXPECT_EQ(animator_.Bounds(), (Rect{{100, 51}, {120, 61}}));
  for (const float x : {105, 110, 115, 120, 120, 120, 120, 100, 105}) {
    EXPECT_TRUE(animator_.Play("idle"));
    Run(1);
    EXPECT_NEAR(animator_.Bounds().min.x, x, 0.01f);
  }
  EXPECT_GT(animator_.normalized_time(), 1);
  EXPECT_EQ(events_, "tick tick ");
  EXPECT_FALSE(animator_.Play("unknown"));
  EXPECT_EQ(animator_.sequence_name(), "idle");
}

TEST_F(AnimatorTest, AOneShotStaysOnItsLastFrameOrGoesOn) {
  animator_.Play("raise");
  Run(30);
  EXPECT_NEAR(animator_.Bounds().min.x, -10, 0.01f);
  EXPECT_NEAR(animator_.Bounds().max.y, 170, 0.01f);
  EXPECT_EQ(events_, "up ");
  animator_.Play("raise");
  EXPECT_EQ(animator_.normalized_time(), 0);

  animator_.Play("blink");
  EXPECT_TRUE(animator_.Bounds().empty()) << "a hidden parent hides its children";
  Run(5);
  EXPECT_EQ(animator_.sequence_name(), "idle");
  EXPECT_FALSE(animator_.Bounds().empty());
}

TEST_F(AnimatorTest, WholeFramesTurnAtTheSameMomentsForAll) {
  animator_.SetFrameRate(kFramesPerSecond / 2, Animator::Frames::Whole);
  Run(1);
  Animator& later = animator_.node().parent()->AddChild("later").Add<Animator>();
  Bind(later);
  later.SetFrameRate(kFramesPerSecond / 2, Animator::Frames::Whole);
  float first_x = animator_.Bounds().min.x;
  float later_x = later.Bounds().min.x;
  int turns = 0;
  for (int frame = 0; frame < 16; ++frame) {
    Run(1);
    for (auto [shown, x] : {std::pair{&animator_, &first_x}, std::pair{&later, &later_x}}) {
      const float now = shown->Bounds().min.x;
      EXPECT_TRUE(now == 100 || now == 110 || now == 120) << now;
      if (now == *x) continue;
      EXPECT_EQ(FrameCount() % 2, 0) << "turned between whole frames of the world's clock";
      *x = now;
      ++turns;
    }
  }
  EXPECT_GE(turns, 8);
}

TEST_F(AnimatorTest, AListenerMayClearIt) {
  animator_.on_frame_event.Add([](const std::vector<std::string>&, Animator& it) { it.Clear(); });
  Run(2);
  EXPECT_FALSE(animator_.is_bound());
}

TEST(AnimationAsset, RefusesBadData) {
  const auto with_sequence = [](const std::string& fields) {
    return R"({"timelines": [{"parts": [{"name": "a"}], "sequences": [{)" + fields + "}]}]}";
  };
  ASSERT_TRUE(AnimationAsset::Decode("good", with_sequence(R"("frames": 2)")));
  for (
      const std::string& json : std::initializer_list<std::string>{
          "{",
          "{}",
          R"({"timelines": [{"parts": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]}]})",
          R"({"timelines": [{"parts": [{"name": "a", "pivot": [1]}]}]})",
          with_sequence(R"("frames": 0)"),
          with_sequence(R"("next": "gone")"),
          with_sequence(R"("show": ["gone"])"),
          with_sequence(R"("tracks": {"a": {"x": []}})"),
          with_sequence(R"("tracks": {"a": {"z": [[0, 1]]}})"),
          with_sequence(R"("tracks": {"a": {"x": [[1, 1], [0, 1]]}})"),
          with_sequence(R"("events": {"soon": ["x"]})"),
      }) {
    EXPECT_FALSE(AnimationAsset::Decode("bad", json)) << json;
  }
}

}  // namespace
}  // namespace dovra
