/*
 * Draws a bouncing picture over a spreading ring, both around a node of no size whose position is
 * the spot pointed at. Layout builds them once, and LateUpdate moves them from the frame count.
 */
#include "story/tutorial_marker.h"

#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

constexpr float kSize = 76;
constexpr float kGap = 8;  // leaves a caption under the tip readable
constexpr float kBob = 16;
constexpr int kBeatFrames = 27;
constexpr int kOverItsLayer = 30000;

}  // namespace

Widget TutorialMarker::Layout() {
  return Area(Art("particles/ring").Tinted(kGold).Size(96, 96).At(kCenter).Into(ring_),
              Art(art_).Size(kSize, kSize).At(kCenter).Pivot(kBottom).Into(pointer_))
      .Size(0, 0)
      .At(kCenter)
      .With<Canvas>(std::nullopt, kOverItsLayer);
}

void TutorialMarker::LateUpdate() {
  const float beat = static_cast<float>(FrameCount() % kBeatFrames) / kBeatFrames;
  const float room_above = platform::kCanvasRect.max.y - CanvasTransform(node()).origin.y;
  // The picture needs 76 + 8 + 16 = 100 units above the tip; with less it is flipped and hangs
  // below.
  const float side = room_above < kSize + kGap + kBob ? -1 : 1;
  pointer_->SetScale({1, side});
  // 4 * beat * (1 - beat) is 0 at the start and 1 halfway, so the distance goes from 8 to 24 and
  // back.
  pointer_->SetAnchoredPosition({0, side * (kGap + kBob * 4 * beat * (1 - beat))});
  // The ring spreads each time that the pointer comes down.
  ring_->node().SetScale(Vec2{1, 1} * (0.3f + 0.7f * beat));
  ring_->SetAlpha(1 - beat);
}

}  // namespace dovra
