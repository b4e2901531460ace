/*
 * Runs the visual effects frame by frame and checks positions, visibility and meshes. Pauser and
 * Quaker are driven through static calls that reach the components in the loaded scene, while the
 * mesh tests call the builders directly. The marquee tests share a fixture with a text too long
 * for its 300 wide area, and follow it through rest, scroll and return.
 */
#include <gmock/gmock.h>

#include "engine/ui/rich_outline.h"
#include "skin/kit.h"
#include "skin/radar_chart_polygon.h"
#include "support/engine_test.h"
#include "util/mepachi.h"
#include "util/pauser.h"
#include "util/quaker.h"
#include "util/text_width_scroller.h"

namespace dovra {
namespace {

using EffectsTest = EngineTest;

// Compares with a small tolerance, because the positions come from float arithmetic.
MATCHER_P2(IsAt, x, y, "") { return (arg.position - Vec2(x, y)).length() < 0.01f; }

TEST_F(EffectsTest, APauseStopsBehaviourButNotDrawing) {
  Ref<ui::Button> running, off;
  Load(skin::Row(skin::Button("動く").Into(running), skin::Button("止まる").Into(off))
           .With<Pauser>());
  // Disabled before the pause, so that the test can tell what the pause stopped from what was
  // already off.
  off->SetEnabled(false);
  Step();
  Pauser::Pause();
  // A second pause must not take note of the states anew: the running button is disabled by now
  // and would stay so after the resume. Pauses do not nest either, as one resume ends both.
  Pauser::Pause();
  EXPECT_TRUE(Pauser::isPause());
  EXPECT_FALSE(running->enabled());
  EXPECT_TRUE(Shows("動く"));

  Pauser::Resume();
  EXPECT_FALSE(Pauser::isPause());
  EXPECT_TRUE(running->enabled());
  EXPECT_FALSE(off->enabled());
}

TEST_F(EffectsTest, AQuakeAlwaysEndsWhereItBegan) {
  const Vec2 origin{40, 50};
  Node& node = Load(Widget().At(kCenter, origin.x, origin.y).With<Quaker>());
  Quaker::Quake(1.2f);
  Step();
  EXPECT_NE(node.anchored_position(), origin);
  // This quake starts while the node is displaced. Had it taken the current position as its
  // origin, the node would come to rest in the wrong place.
  Quaker::Quake(1.2f);
  Run(1.3f);
  EXPECT_EQ(node.anchored_position(), origin);

  Quaker::Quake(1.2f);
  // Disabling in the middle of a quake puts the node back at once, and a disabled one ignores new
  // quakes.
  node.Get<Quaker>()->SetEnabled(false);
  Quaker::Quake(1.2f);
  Step();
  EXPECT_EQ(node.anchored_position(), origin);
}

TEST_F(EffectsTest, EyesBlinkOnceOrTwiceEveryFewSeconds) {
  Ref<ui::Image> eyes;
  Node& face = Load(skin::Area(skin::Picture(10, 10).Into(eyes)));
  face.Add<Mepachi>(eyes, std::vector(4, skin::IconSprite("zec")));
  const auto frames_while = [&](bool shut) {
    int frames = 0;
    // The limit of 999 frames ends the loop when the eyes never change, so the test fails instead
    // of hanging.
    for (; eyes->node().active() == shut && frames < 999; ++frames) Step();
    return frames;
  };
  std::set<int> pauses;
  for (int blink = 0; blink < 60; ++blink) {
    // Whole seconds by integer division. The 0 is the short gap inside a double blink, and 5 to 9
    // are the long waits between blinks.
    pauses.insert(frames_while(false) / kFramesPerSecond);
    ASSERT_EQ(frames_while(true), 12);
  }
  EXPECT_THAT(pauses, testing::ElementsAre(0, 5, 6, 7, 8, 9));
}

TEST_F(EffectsTest, RadarAxesRunClockwiseFromTheTop) {
  auto& chart = Load(Widget().Size(200, 200)).Add<RadarChartPolygon>(4);
  chart.SetVolume(0, 3);
  chart.SetVolume(1, 0.5f);
  const std::vector<MeshVertex> mesh = chart.BuildMesh();
  // Four triangles, each made of the centre, one axis and the next. Volume 3 is cut to 1 and
  // reaches the full 100, an axis that was not set stays in the centre, and the last triangle
  // closes on the first axis.
  ASSERT_EQ(mesh.size(), 12u);
  EXPECT_THAT(mesh[1], IsAt(0, 100));
  EXPECT_THAT(mesh[2], IsAt(50, 0));
  EXPECT_THAT(mesh[5], IsAt(0, 0));
  EXPECT_THAT(mesh[11], IsAt(0, 100));
}

TEST(RichOutlineTest, RingsTheGlyphsAndLeavesThemOnTop) {
  const Color faded = kWhite.WithAlpha(0.5f);
  std::vector<MeshVertex> mesh(6, {{}, faded});
  ui::RichOutline(kBlack, {2, 2}, 0).ModifyMesh(mesh);
  ui::RichOutline(kBlack, {2, 2}).ModifyMesh(mesh);
  // Eight shifted copies of the six vertices, followed by the originals from index 48, so the
  // glyphs are drawn last and lie on top. The outline with 0 as its last argument adds nothing.
  ASSERT_EQ(mesh.size(), 54u);
  EXPECT_THAT(mesh[0], IsAt(0, 2));
  EXPECT_THAT(mesh[12], IsAt(2, 0));
  EXPECT_EQ(mesh[0].color, kBlack.WithAlpha(0.5f));
  EXPECT_EQ(mesh[48].color, faded);
}

class MarqueeTest : public EngineTest {
 protected:
  float x() const { return text_->node().anchored_position().x; }

  Ref<ui::Text> text_;
  // Must be declared after text_, which is filled while this initializer runs.
  Node& area_ =
      Load(Make<TextWidthScroller>(skin::Label("とても長くて枠に収まらない説明の文章").Into(text_),
                                   MarqueeOptions{.centering = true})
               .Width(300));
};

TEST_F(MarqueeTest, ALongTextRestsScrollsOutAndReturnsFromTheRight) {
  Run(5);
  EXPECT_EQ(x(), 0);
  Run(2.5f);
  const float halfway = x();
  // The text rests for 5 seconds, and 2.5 seconds of scrolling bring it half its width to the
  // left.
  EXPECT_NEAR(halfway, -text_->PreferredWidth() / 2, 10);

  area_.Get<TextWidthScroller>()->Pause();
  Run(3);
  EXPECT_EQ(x(), halfway);
  area_.Get<TextWidthScroller>()->Resume();
  Run(2.7f);
  // The scroll time now adds up to 5.2 seconds without the pause, so the text has left on the left
  // and is coming in from the right.
  EXPECT_GT(x(), 0);
  Run(1);
  EXPECT_EQ(x(), 0);
}

TEST_F(MarqueeTest, StartsOverWhenShownAgainOrChanged) {
  Run(7);
  area_.SetActive(false);
  area_.SetActive(true);
  Step();
  EXPECT_EQ(x(), 0);
  Run(7);
  EXPECT_LT(x(), 0);

  text_->SetText("短い");
  Run(7);
  // The short text fits, so it is centred in the 300 instead of scrolling.
  EXPECT_NEAR(x(), (300 - text_->PreferredWidth()) / 2, 0.5);
}

TEST_F(MarqueeTest, TheAutomaticModeChangesTheTextBetweenScrolls) {
  area_.Get<TextWidthScroller>()->SetAutoMode({"一", "二", "三"});
  std::set<std::string> shown;
  for (int round = 0; round < 20; ++round) {
    Run(11);
    shown.insert(text_->text());
  }
  EXPECT_THAT(shown, testing::ElementsAre("一", "二"));
}

}  // namespace
}  // namespace dovra
