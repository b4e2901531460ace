/*
 * Checks where layout puts widgets and how pointer input meets them. The tests load a small tree,
 * change it, step the world so that the layout runs again, and compare rects in canvas
 * coordinates, whose origin is the centre with y pointing up. The last two go through the input,
 * once for a hit seen through a camera and once for events that arrive together.
 */
#include "engine/input.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

using Flow = ui::Box::Flow;
using LayoutTest = EngineTest;

Widget Box(const ui::Box::Style& style) { return Widget().With<ui::Box>(style); }

Rect InCanvas(const Node& node) { return CanvasTransform(node).Bounds(node.rect()); }

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndFollowsItsChildren) {
  Ref<Node> fixed, one, two;
  Load(Box({.flow = Flow::Row, .padding = Insets::All(10), .spacing = 20})
           .Holding(Widget().Size(40, 20).Into(fixed), Widget().Grow(1).Into(one),
                    Widget().Grow(2).Into(two), Widget().Size(500, 500).At(kTopLeft))
           .Width(400));
  // Of 400, padding takes 20, the two gaps 40 and the fixed child 40. The remaining 300 is shared
  // 1 to 2, giving 100 and 200. The child placed with At takes no part in the row.
  EXPECT_EQ(InCanvas(*fixed), (Rect{{-190, -10}, {-150, 10}}));
  EXPECT_EQ(InCanvas(*one), (Rect{{-130, -10}, {-30, 10}}));
  EXPECT_EQ(InCanvas(*two), (Rect{{-10, -10}, {190, 10}}));

  fixed->SetActive(false);
  Step();
  // A hidden child gives up its gap too: 380 less one gap of 20 is 360, and a third of that is
  // 120.
  EXPECT_EQ(one->size().x, 120);
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
  Node& grid = Load(Box({.flow = Flow::Grid, .spacing = 10, .columns = 2}).Width(210).At(kTopLeft));
  for (int i = 0; i < 3; ++i) Widget().Height(30).AddTo(grid);
  Step();
  // Three children in two columns make two rows: 30 + 10 + 30.
  EXPECT_EQ(grid.size().y, 70);
  // Cells are (210 - 10) / 2 = 100 wide, so the second starts 110 right of the canvas edge at
  // -568.
  EXPECT_EQ(InCanvas(*grid.children()[1]), (Rect{{-458, 290}, {-358, 320}}));
  EXPECT_EQ(InCanvas(*grid.children()[2]), (Rect{{-568, 250}, {-468, 280}}));
}

TEST_F(LayoutTest, AWrappedTextGrowsItsColumnAndShrinksWhereItCannot) {
  Ref<ui::Text> text;
  Node& column =
      Load(Box({})
               .Holding(Widget().With<ui::Text>("短い", TextStyle{.wrap = true}).Into(text))
               .Width(100));
  const float line = column.size().y;
  text->SetText("これはとても長い文章です");
  Step();
  EXPECT_NEAR(column.size().y, 3 * line, 0.1f);

  // Fixes the height at two lines for a text that needs three, so it can only fit by shrinking.
  column.EditHints().size.y = 2 * line;
  Step();
  const Rect shown = text->ShownTexts()[0].rect;
  EXPECT_LE(shown.size().x, 101);
  EXPECT_LT(shown.size().y, 2.3f * line);
}

TEST_F(LayoutTest, WhatACameraShowsIsHitWhereItAppears) {
  Ref<Camera> camera;
  Ref<Node> thing;
  Node& room =
      Load(Widget()
               .With<Canvas>(Layer::Room)
               .Holding(Widget().With<Camera>(160).At(kCenter, 100, 0).Into(camera),
                        Widget().Size(10, 10).Blocking().At(kCenter, 150, 20).Into(thing)));
  room.Get<Canvas>()->SetCamera(camera);
  // The camera shows the thing at twice its size: (150 - 100) * 2 = 100 across and 20 * 2 = 40 up.
  // It covers 90 to 110 by 30 to 50, which holds this point but not its unscaled place.
  EXPECT_EQ(world_.input().HitTest({109, 49}), thing);
  EXPECT_FALSE(world_.input().HitTest({150, 20}));
}

TEST_F(LayoutTest, PollingSeesAPressAndItsReleaseInFramesOfTheirOwn) {
  using Kind = platform::InputEvent::Type;
  const PointerState& pointer = world_.input().pointer();
  // All three are posted before the first step, yet each is seen in a step of its own, so code
  // that polls once a frame misses none.
  world_.Post({Kind::PointerDown, {1, 1}});
  world_.Post({Kind::PointerUp, {2, 2}});
  world_.Post({Kind::Wheel, {2, 2}, 1});
  Step();
  EXPECT_TRUE(pointer.pressed && pointer.held && pointer.position == (Vec2{1, 1}));
  Step();
  EXPECT_TRUE(pointer.released && !pointer.held);
  Step();
  EXPECT_GT(pointer.pinch, 0);
}

}  // namespace
}  // namespace dovra
