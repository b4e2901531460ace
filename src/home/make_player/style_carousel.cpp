/*
 * Stands the style pictures in a circle and turns the chosen one to the front. TurnTo() admits one
 * turn at a time, TurnStyle() works out the shortest way and the lift, and SetStylePosition()
 * places every picture for each step of the transition. The magic circle below spins by itself in
 * Update().
 */
#include "home/make_player/style_carousel.h"

#include <algorithm>

#include "platform/format.h"
#include "skin/kit.h"
#include "story/transition.h"

namespace dovra {

using namespace skin;

namespace {

constexpr float DEF_RADIUS = 400;
constexpr float DEF_START_ROT = -90;  // the front
constexpr float DEF_ROUND_ROT = 360;
constexpr float DEF_COL = 0.5f;
constexpr float DEF_MOVE_SEC = 0.3f;
// A chosen picture that is lower than the first is lifted, by at most the second.
constexpr float DEF_SPRITE_MAX_POS = 350;
constexpr float DEF_SPRITE_MIN_POS = 100;
constexpr float DEF_TURN_TABLE_ROT = -0.5f;  // degrees a frame

// How the table's width and depth come out on the screen, and how large a picture is on it.
constexpr Vec2 kForeshortening{0.84f, 0.11f};
constexpr float kFrontScale = 0.94f;
constexpr float kBackScale = 0.6f;

}  // namespace

Widget StyleCarousel::Layout() {
  Widget floor =
      Area(
          Art("art/magic_circle").Tinted(kGold.WithAlpha(0.6f)).At(kCenter).Into(FIELD(turnTable_)))
          .At(kCenter);
  // The squash sits on the parent, so the circle turns inside it and looks like a disc lying flat.
  floor.node().SetScale({1.55f, 0.29f});
  return Area(std::move(floor), Area().At(kCenter).Into(FIELD(styleArea_)));
}

void StyleCarousel::Update() {
  turnTable_->SetRotation(
      {0, 0, std::fmod(turnTable_->rotation().z + DEF_TURN_TABLE_ROT, DEF_ROUND_ROT)});
}

// The pivot at the foot keeps a picture standing on its spot while it is scaled.
void StyleCarousel::AddStyle(Sprite stand) {
  Widget(Format("Style{0}", stylyList_.size()))
      .With<ui::Image>(std::move(stand))
      .At(kCenter)
      .Pivot(kBottom)
      .Into(stylyList_.emplace_back())
      .AddTo(*styleArea_);
}

// Four styles stand 90 degrees apart. The list must not be empty, which TurnTo() checks.
float StyleCarousel::eachRot() const { return DEF_ROUND_ROT / stylyList_.size(); }

TaskHandle StyleCarousel::TurnTo(int index) {
  // During a turn the new index is dropped, and the caller gets the running turn to wait for.
  if (!turn_.running() && !stylyList_.empty()) turn_ = StartTask(TurnStyle(index));
  return turn_;
}

Task StyleCarousel::TurnStyle(int index) {
  const int count = std::ssize(stylyList_);
  // With five styles, -1 becomes 4 and 5 becomes 0.
  nowIndex_ = index < 0 ? count - 1 : index >= count ? 0 : index;
  on_turn.Fire(nowIndex_);

  const int target = nowIndex_ * static_cast<int>(eachRot());
  // Picks the shorter way round: with four styles, going from 270 to 0 gives 90, not -270.
  const float change = std::remainder(target - nowRot_, DEF_ROUND_ROT);
  const Sprite picture = stylyList_[nowIndex_]->sprite();
  const float height = picture ? picture.size().y : 0;
  // A picture 300 high is lifted by 50, one of 200 by the full 100, one of 400 not at all.
  const float lift = std::clamp(DEF_SPRITE_MAX_POS - height, 0.f, DEF_SPRITE_MIN_POS);
  co_await Transition(DEF_MOVE_SEC, Bind(this, [=, this](float done) {
                        SetStylePosition(nowRot_ + change * done, lift * done);
                      }));
  // Set only after the transition, whose steps all add their share to the old rotation.
  nowRot_ = target;
}

void StyleCarousel::SetStylePosition(float rotation, float lift) {
  std::vector<std::pair<float, Node*>> by_depth;
  for (int i = 0; i < std::ssize(stylyList_); ++i) {
    // The chosen style comes out at -90 degrees when the turn ends: sine -1, scale 0.94, 44 units
    // below the centre. The one opposite gets 0.6 and stands 44 above.
    const float angle = (rotation + DEF_START_ROT - i * eachRot()) * kDegreesToRadians;
    const Vec2 place = Vec2{std::cos(angle), std::sin(angle)} * DEF_RADIUS;
    const float scale = std::lerp(kFrontScale, kBackScale, (std::sin(angle) + 1) / 2);
    const bool chosen = i == nowIndex_;

    Node& node = stylyList_[i]->node();
    node.SetAnchoredPosition(place * kForeshortening + Vec2{0, chosen ? lift : 0});
    node.SetScale({scale, scale});
    stylyList_[i]->SetColor(chosen ? kWhite : Color{DEF_COL, DEF_COL, DEF_COL});
    by_depth.emplace_back(place.y, &node);
  }
  std::ranges::stable_sort(by_depth, {}, [](const auto& entry) { return entry.first; });
  // Goes from front to back, and each node moved to index 0 pushes the earlier ones up, so the
  // front picture ends last and is drawn over the rest.
  for (const auto& [depth, node] : by_depth) node->SetSiblingIndex(0);
}

}  // namespace dovra
