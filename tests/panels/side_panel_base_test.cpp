/*
 * Drives a side panel through openings, closings and drags, once for each screen edge. The test
 * parameter is the sign of the edge and multiplies the x values on the way in and out, so one
 * table of distances and expectations serves both sides. A drag goes in as pointer events, frames
 * run until the panel rests, and its position, state and count of announced closes are then
 * compared.
 */
#include "panels/side_panel_base.h"

#include "platform/draw_list.h"
#include "skin/kit.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

using EventType = platform::InputEvent::Type;

struct TestSheet : SidePanelBase {
  using SidePanelBase::SidePanelBase;
  Widget Layout() { return Sheet("進行状況", skin::Inset(skin::Paragraph("中身"))); }
  // Counts the calls, so that a test can tell a close that was announced from one that was not.
  void CloseBefour() override { ++announced_closes; }

  int announced_closes = 0;
};

// The parameter is 1 for the right edge and -1 for the left.
class SidePanelTest : public EngineTest, public testing::WithParamInterface<float> {
 protected:
  // Drags outward by each distance in turn, a frame for each.
  void DragBy(const std::vector<float>& moves) {
    Vec2 at{200 * GetParam(), 0};
    Send({EventType::PointerDown, at});
    // The position adds up over the moves: {190, 20} ends 210 from where the pointer went down,
    // and the release comes at that same point.
    for (const float move : moves) Send({EventType::PointerMove, at += {move * GetParam(), 0}});
    Send({EventType::PointerUp, at});
  }
  // 0 when fully open and 480 when fully out, at either edge.
  float out() const { return panel_->node().anchored_position().x * GetParam(); }

  Ref<TestSheet> panel_ = Load(Make<TestSheet>(480 * GetParam())).Get<TestSheet>();
};

TEST_P(SidePanelTest, TheEndOfADragDecidesWhereThePanelGoes) {
  // A closing 0 is a frame without movement, so distance alone decides: 150 springs back, 200 goes
  // out. The flick covers just 51, but its last move of 21 carries it out, and it alone announces
  // the close. A last move inward leaves the panel where it is: 250 - 10 = 240, which still counts
  // as open.
  const struct {
    const char* name;
    std::vector<float> moves;
    float out;
    int announced_closes;
  } kCases[] = {{"at rest, near", {150, 0}, 0, 0}, {"at rest, far", {200, 0}, 480, 0},
                {"slow, far", {190, 20}, 480, 0},  {"flick", {30, 21}, 480, 1},
                {"inward", {-50}, 0, 0},           {"on the way back", {250, -10}, 240, 0}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.name);
    // One panel serves all cases, so the count starts again and the panel is reopened for each.
    panel_->announced_closes = 0;
    panel_->OpenPanel();
    Run(1);
    DragBy(each.moves);
    Run(1);
    EXPECT_EQ(out(), each.out);
    EXPECT_EQ(panel_->isOpened(), each.out < 480);
    EXPECT_EQ(panel_->announced_closes, each.announced_closes);
  }
}

TEST_P(SidePanelTest, ACloseDuringTheOpeningWins) {
  panel_->OpenPanel();
  // No frame runs between the two calls, so the opening has not got anywhere yet.
  panel_->ClosePanel();
  Run(1);
  EXPECT_FALSE(panel_->isOpened() || panel_->node().active());

  panel_->OpenPanel();
  Tap("@closeButton");
  Gone("中身");
}

// No part of the open sheet's frame lies past the screen's edge.
TEST_P(SidePanelTest, AnOpenSheetShowsItsWholeFrame) {
  panel_->OpenPanel();
  Run(1);
  const Node& frame = *panel_->node().children().front();
  const Rect drawn = frame.WorldTransform().Bounds(frame.rect());
  // The canvas is centred on the origin, so it reaches half its size each way.
  const Rect canvas{platform::kCanvasSize * -0.5f, platform::kCanvasSize * 0.5f};
  EXPECT_EQ(drawn.Intersect(canvas), drawn);
  // An empty frame would pass the check above, so the width is checked too.
  EXPECT_GT(drawn.size().x, 400);
}

INSTANTIATE_TEST_SUITE_P(BothEdges, SidePanelTest, testing::Values(1.f, -1.f));

}  // namespace
}  // namespace dovra
