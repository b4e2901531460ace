/*
 * Checks the animator, which plays sequences of keyed part movements from a JSON timeline. A test
 * binds a timeline, steps the world and reads the outcome from the bounds of the visible sprites,
 * the name of the sequence and the events fired. The first group starts sequences by name, and the
 * second lets triggers and parameters choose them through the timeline's transitions. The last
 * test feeds the decoder malformed timelines, which it has to refuse.
 */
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
  // At half the world's rate, one Run step moves an animation by half a frame. The listener writes
  // down the first text of each event, so events_ shows both order and number.
  AnimatorTest() {
    Bind(animator_);
    animator_.SetFrameRate(kFramesPerSecond / 2);
    animator_.on_frame_event.Add(
        Unowned([this](const auto& texts, Animator&) { events_ += texts.at(0) + ' '; }));
  }

  // Any sprite name gets the same picture of 20 by 10, which the expected bounds rest on.
  static void Bind(Animator& animator) {
    animator.SetTimeline(AnimationAsset::Decode("wave", kWave), 7, [](const std::string& name) {
      return Sprite::Decode(name, R"(<svg width="20" height="10"/>)");
    });
  }

  void Run(int frames) {
    while (frames-- > 0) world_.Step();
  }

  // The world comes before the animator because members are initialized in this order and the
  // animator lives in one of its scenes.
  World world_;
  Animator& animator_ = world_.LoadScene("scene", nullptr).AddChild("figure").Add<Animator>();
  std::string events_;
};

TEST_F(AnimatorTest, LoopsBetweenKeysAndIsNotRestartedByPlay) {
  animator_.SetPivotOffset({0, 1});
  // Binding already shows the first sequence. The hand is at 100 from the arm, the arm is at
  // height 50, and its pivot is on the lower edge of the picture; the offset adds 1.
  EXPECT_EQ(animator_.Bounds(), (Rect{{100, 51}, {120, 61}}));
  // Steps of half a frame climb by 5 up to key 2, hold 20 until frame 4 and wrap to the start.
  // Play is called before each step, so a restart would keep x at 105.
  for (const float x : {105, 110, 115, 120, 120, 120, 120, 100, 105}) {
    EXPECT_TRUE(animator_.Play("idle"));
    Run(1);
    EXPECT_NEAR(animator_.Bounds().min.x, x, 0.01f);
  }
  // Nine steps are 4.5 of 4 frames, and the time goes on counting past 1. The tick of frame 0 has
  // fired at the start and again at the wrap.
  EXPECT_GT(animator_.normalized_time(), 1);
  EXPECT_EQ(events_, "tick tick ");
  EXPECT_FALSE(animator_.Play("unknown"));
  EXPECT_EQ(animator_.sequence_name(), "idle");
}

TEST_F(AnimatorTest, AOneShotStaysOnItsLastFrameOrGoesOn) {
  animator_.Play("raise");
  Run(30);
  // The arm has turned by 90 degrees, which takes the hand with it: its 100 to 120 along x becomes
  // height 150 to 170, and its height of 10 becomes x from -10 to 0.
  EXPECT_NEAR(animator_.Bounds().min.x, -10, 0.01f);
  EXPECT_NEAR(animator_.Bounds().max.y, 170, 0.01f);
  EXPECT_EQ(events_, "up ");
  // Unlike the running loop above, a sequence that has finished starts over.
  animator_.Play("raise");
  EXPECT_EQ(animator_.normalized_time(), 0);

  animator_.Play("blink");
  EXPECT_TRUE(animator_.Bounds().empty()) << "a hidden parent hides its children";
  // The 2 frames of blink take 4 steps, so the fifth is already in the next sequence, where the
  // arm is shown again.
  Run(5);
  EXPECT_EQ(animator_.sequence_name(), "idle");
  EXPECT_FALSE(animator_.Bounds().empty());
}

TEST_F(AnimatorTest, WholeFramesTurnAtTheSameMomentsForAll) {
  animator_.SetFrameRate(kFramesPerSecond / 2, Animator::Frames::Whole);
  Run(1);
  // The second animator starts one step later. If each counted from its own start, the two would
  // turn on different steps.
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
      // Whole frames allow no values in between, such as 105.
      EXPECT_TRUE(now == 100 || now == 110 || now == 120) << now;
      if (now == *x) continue;
      EXPECT_EQ(FrameCount() % 2, 0) << "turned between whole frames of the world's clock";
      *x = now;
      ++turns;
    }
  }
  // A loop of 4 frames has 3 visible turns, since frames 2 and 3 both show 120. The 16 steps are 8
  // frames, or about 6 turns for each animator, so 8 leaves some room.
  EXPECT_GE(turns, 8);
}

TEST_F(AnimatorTest, AListenerMayClearIt) {
  // The tick of the first frame clears the timeline during the animator's own update. That update
  // and the next step must then cope with having nothing bound.
  animator_.on_frame_event.Add([](const std::vector<std::string>&, Animator& it) { it.Clear(); });
  Run(2);
  EXPECT_FALSE(animator_.is_bound());
}

// Sequences chosen by parameters, as a reveal that is an egg or a card.
constexpr char kReveal[] = R"({"timelines": [{"id": 1,
  "parts": [{"name": "slot", "sprite": "slot", "pivot": [0, 20]}],
  "sequences": [
    {"name": "wait", "frames": 2, "hide": ["slot"]},
    {"name": "egg_gold", "frames": 8, "next": "egg_open"},
    {"name": "egg_rainbow", "frames": 8, "next": "egg_open"},
    {"name": "card", "frames": 4, "events": {"1": ["turn"], "2": ["turned"]}},
    {"name": "egg_open", "frames": 4, "tracks": {"slot": {"x": [[0, 0], [4, 0]]}},
     "events": {"4": ["end"]}}],
  "transitions": [
    {"from": "wait", "trigger": "ReStart", "when": {"isEgg": true, "Rarity": [5, 99]}, "to": "egg_rainbow"},
    {"from": "wait", "trigger": "ReStart", "when": {"isEgg": true}, "to": "egg_gold"},
    {"from": "wait", "trigger": "ReStart", "to": "card"},
    {"from": "egg_*", "trigger": "Skip", "to": "egg_open"},
    {"from": "*", "trigger": "Wait", "to": "wait"}]}]})";

class RevealTest : public AnimatorTest {
 protected:
  // The base constructor has already bound the wave, so this replaces it. The frame rate and the
  // event listener stay.
  RevealTest() { Bind(); }

  void Bind() {
    animator_.SetTimeline(AnimationAsset::Decode("reveal", kReveal), 1, [](const std::string&) {
      return Sprite::Decode("slot", R"(<svg width="40" height="20"/>)");
    });
  }
};

TEST_F(RevealTest, ATriggerTakesTheFirstTransitionWhoseConditionsHold) {
  EXPECT_FALSE(animator_.GetBool("isEgg"));
  EXPECT_EQ(animator_.GetInteger("Rarity"), 0);
  // Each case fires its triggers one after the other. Rarity 5 to 99 includes both ends, so 100
  // falls through to the plain egg. A trigger that fits no transition is dropped and not kept for
  // later: Skip before ReStart still shows egg_gold.
  struct Case {
    bool egg;
    int rarity;
    std::vector<std::string_view> triggers;
    std::string_view shown;
  };
  for (const Case& test : std::initializer_list<Case>{
           {false, 5, {"ReStart"}, "card"},
           {true, 4, {"ReStart"}, "egg_gold"},
           {true, 5, {"ReStart"}, "egg_rainbow"},
           {true, 99, {"ReStart"}, "egg_rainbow"},
           {true, 100, {"ReStart"}, "egg_gold"},
           {true, 4, {"ReStart", "Skip"}, "egg_open"},
           {true, 5, {"ReStart", "Skip"}, "egg_open"},
           {false, 4, {"ReStart", "Skip"}, "card"},
           {true, 4, {"Skip", "ReStart"}, "egg_gold"},
           {true, 4, {"ReStart", "Gone", "ReStart"}, "egg_gold"},
           {true, 4, {"ReStart", "Skip", "Wait"}, "wait"},
       }) {
    // Wait is accepted from any sequence, so each case begins at the same place whatever the last
    // one left.
    animator_.SetTrigger("Wait");
    animator_.SetBool("isEgg", test.egg);
    animator_.SetInteger("Rarity", test.rarity);
    for (const std::string_view trigger : test.triggers) {
      animator_.SetTrigger(trigger);
      // Three steps are 1.5 frames, too few for an egg to go on to egg_open by itself.
      Run(3);
    }
    EXPECT_EQ(animator_.sequence_name(), test.shown)
        << test.egg << ' ' << test.rarity << ' ' << test.triggers.size();
  }
  EXPECT_GT(animator_.normalized_time(), 0);
  // A transition into the current sequence restarts it, whereas Play leaves a running one alone.
  EXPECT_TRUE(animator_.SetTrigger("Wait"));
  EXPECT_EQ(animator_.normalized_time(), 0) << "the sequence playing starts again";
  EXPECT_FALSE(animator_.SetTrigger("Skip")) << "none leaves the wait on it";
}

TEST_F(RevealTest, APartShowsAPictureFittedIntoItsSlotUntilRebound) {
  const Rect slot{{0, 0}, {40, 20}};
  animator_.SetTrigger("ReStart");
  EXPECT_EQ(animator_.Bounds(), slot);
  animator_.SetPartSprite("slot", Sprite::Decode("square", R"(<svg width="10" height="10"/>)"));
  // A part name that the timeline lacks is ignored.
  animator_.SetPartSprite("gone", Sprite());
  // The picture keeps its proportions and is centred: 10 by 10 grows to 20 by 20 in the slot of 40
  // by 20, which leaves 10 on either side.
  EXPECT_EQ(animator_.Bounds(), (Rect{{10, 0}, {30, 20}}));

  animator_.SetBool("isEgg", true);
  for (const char* trigger : {"Wait", "ReStart", "Skip"}) animator_.SetTrigger(trigger);
  Run(3);
  EXPECT_EQ(animator_.sequence_name(), "egg_open");
  EXPECT_EQ(animator_.Bounds(), (Rect{{10, 0}, {30, 20}})) << "kept across sequences";
  animator_.SetPartSprite("slot", Sprite::Decode("wide", R"(<svg width="80" height="10"/>)"));
  // Here the width is the limit: 80 by 10 shrinks by half to 40 by 5, centred between 7.5 and
  // 12.5.
  EXPECT_EQ(animator_.Bounds(), (Rect{{0, 7.5f}, {40, 12.5f}}));
  // An empty sprite hides the part; it does not bring back the timeline's own picture.
  animator_.SetPartSprite("slot", Sprite());
  EXPECT_TRUE(animator_.Bounds().empty());

  Bind();
  animator_.SetTrigger("ReStart");
  EXPECT_EQ(animator_.sequence_name(), "egg_gold") << "the parameters outlast the binding";
  EXPECT_EQ(animator_.Bounds(), slot) << "the picture does not";
}

TEST_F(RevealTest, TheEndEventFiresOnceAlsoAfterASkip) {
  animator_.SetBool("isEgg", true);
  animator_.SetTrigger("ReStart");
  // 30 steps are 15 frames: 8 of egg_gold, 4 of egg_open and 3 more in which the last frame is
  // held.
  Run(30);
  EXPECT_EQ(animator_.sequence_name(), "egg_open");
  EXPECT_EQ(events_, "end ");
  Run(30);
  EXPECT_EQ(events_, "end ") << "not again while it holds there";

  animator_.SetTrigger("Wait");
  animator_.SetTrigger("ReStart");
  Run(2);
  animator_.SetTrigger("Skip");
  Run(30);
  EXPECT_EQ(events_, "end end ");
}

TEST_F(RevealTest, NoEventOfASequenceThatAListenerHasLeft) {
  animator_.on_frame_event.Add(Unowned([](const auto& texts, Animator& it) {
    if (texts.at(0) == "turn") it.SetTrigger("Wait");
  }));
  // One step now covers 4 frames, so it passes both "turn" at frame 1 and "turned" at frame 2. The
  // listener leaves the card at the first, and the second must then not fire.
  animator_.SetFrameRate(kFramesPerSecond * 4);
  animator_.SetTrigger("ReStart");
  Run(1);
  EXPECT_EQ(events_, "turn ");
  EXPECT_EQ(animator_.sequence_name(), "wait");
}

TEST(AnimationAsset, RefusesBadData) {
  // The helpers wrap the given fields in an otherwise sound timeline, so a refusal comes from
  // those fields. Frames may be left out, as the transition timeline shows.
  const auto with_sequence = [](const std::string& fields) {
    return R"({"timelines": [{"parts": [{"name": "a"}], "sequences": [{)" + fields + "}]}]}";
  };
  const auto with_transition = [](const std::string& fields) {
    return R"({"timelines": [{"parts": [{"name": "a"}], "sequences": [{"name": "s"}],
               "transitions": [{)" +
           fields + "}]}]}";
  };
  // The good cases come first to prove that the wrapping itself decodes; without them the refusals
  // below could all pass for the wrong reason.
  ASSERT_TRUE(AnimationAsset::Decode("good", with_sequence(R"("frames": 2)")));
  ASSERT_TRUE(AnimationAsset::Decode(
      "good", with_transition(R"("from": "s*", "trigger": "t", "to": "s", "when": {"n": 1})")));
  // Among the refused are parts that are each other's parent, names that lead nowhere, keys out of
  // order, a transition without a trigger and a range whose start lies above its end.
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
          with_transition(R"("from": "*", "to": "s")"),
          with_transition(R"("from": "gone", "trigger": "t", "to": "s")"),
          with_transition(R"("from": "*", "trigger": "t", "to": "gone")"),
          with_transition(R"("from": "*", "trigger": "t", "to": "s", "when": {"n": [2, 1]})"),
          with_transition(R"("from": "*", "trigger": "t", "to": "s", "when": {"n": "x"})"),
      }) {
    EXPECT_FALSE(AnimationAsset::Decode("bad", json)) << json;
  }
}

}  // namespace
}  // namespace dovra
