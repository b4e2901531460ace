/*
 * Drives small input controls through a running world by taps, pointer events and direct calls,
 * then checks what the player sees and what the callbacks report. Each test loads its own control,
 * so they share nothing but the fixture. The expected values sit right at the limits of each
 * control, such as the last page, the rim of a circle or the shortest flick.
 */
#include <gmock/gmock.h>

#include "engine/input.h"
#include "skin/kit.h"
#include "support/engine_test.h"
#include "util/flicker.h"
#include "util/paging_set_script.h"
#include "util/simple_buttons.h"
#include "util/touch_areas.h"

namespace dovra {
namespace {

using ControlsTest = EngineTest;
using testing::ElementsAre;

TEST_F(ControlsTest, ThePageControlReportsOnlyThePlayersTurns) {
  const auto paging = Load(Make<PagingSetScript>()).Get<PagingSetScript>();
  std::vector<int> pages;
  paging->PagingInit(12, Unowned([&](int page) { pages.push_back(page); }));
  // 49 entries at 12 a page make 5 pages. The four taps below then lead to the pages 1, 0, 4 and
  // 3, counted from 0, and the label shows 4/5.
  paging->PagingSetting(49);
  EXPECT_FALSE(CanTap("@btnLeftMove") || CanTap("@btnLeftSkip"));
  for (const char* button : {"@btnRightMove", "@btnLeftSkip", "@btnRightSkip", "@btnLeftMove"}) {
    Tap(button);
  }
  EXPECT_TRUE(Shows("4/5"));

  // Two pages remain, so page 3 falls back to the last one. The move to the right has nowhere to
  // go and reports nothing.
  paging->PagingSetting(24);
  paging->OnClick_MovePage(true);
  EXPECT_TRUE(Shows("2/2"));
  EXPECT_FALSE(CanTap("@btnRightMove") || CanTap("@btnRightSkip"));
  // Without entries the whole control hides; the next setting with entries shows it again.
  paging->PagingSetting(0);
  EXPECT_FALSE(paging->node().active());
  paging->PagingSetting(25);
  paging->ResetPage();
  EXPECT_TRUE(Shows("1/3"));
  // Only the four taps are here: neither the settings nor ResetPage called back.
  EXPECT_THAT(pages, ElementsAre(1, 0, 4, 3));
}

TEST_F(ControlsTest, ASelectedTabChangesItsLookAndCannotBePressed) {
  // Set up while hidden, so the selected look has to hold once the node becomes active.
  Node& node = Load(skin::Pressable(skin::Card(skin::Label())).With<SimpleTextButton>().Hidden());
  const auto tab = node.Get<SimpleTextButton>();
  tab->SetButtonText("全て");
  tab->SetSelect(true);
  tab->SetSelectEnable(true);
  node.SetActive(true);
  Step();
  EXPECT_EQ(node.Get<ui::Image>()->sprite(), skin::FrameSprite("card_selected"));
  EXPECT_FALSE(CanTap("全て"));

  tab->SetSelectEnable(false);
  EXPECT_EQ(node.Get<ui::Image>()->sprite(), skin::FrameSprite("card"));
  EXPECT_TRUE(CanTap("全て"));
}

TEST_F(ControlsTest, ACircleButtonIsHitOnlyInsideItsRadius) {
  Load(Widget().Size(200, 200).With<GraphicCast>().With<CircleButton>());
  EXPECT_TRUE(world_.input().HitTest({67.9f, 0}));
  // The point is still well inside the 200 x 200 square, whose half width is 100, so the circle
  // alone refuses it.
  EXPECT_FALSE(world_.input().HitTest({68, 0}));
}

TEST_F(ControlsTest, OnlyAQuickLongMoveIsAFlick) {
  using enum FlickDirection;
  auto& flicker = Load(Widget().Fill().Blocking()).Add<Flicker>();
  FlickDirection reported;
  flicker.flickEvent.Add(Unowned([&](FlickDirection direction) { reported = direction; }));
  const struct {
    Vec2 move;
    int frames;
    // A flick needs more than 60 along one axis, and the longer axis gives the direction: 61
    // counts, 60 does not, and equal lengths are no flick. The time limit is 18 frames, or 0.6
    // seconds.
    FlickDirection expected;
  } kCases[] = {{{100, 20}, 9, Right}, {{-100, -120}, 9, Down}, {{-61, 0}, 9, Left},
                {{60, 0}, 9, Touch},   {{80, 80}, 9, Touch},    {{0, 99}, 18, Up},
                {{0, 99}, 19, Touch}};
  for (const auto& [move, frames, expected] : kCases) {
    // Reset for each case, or a move that reports nothing would show the previous direction.
    reported = Touch;
    Send({platform::InputEvent::Type::PointerDown, {}});
    Step(frames - 1);
    Send({platform::InputEvent::Type::PointerUp, move});
    EXPECT_EQ(reported, expected) << move.x << ", " << move.y << " in " << frames;
  }
}

}  // namespace
}  // namespace dovra
