/*
 * Shows queued messages beside a character over a dimmed backdrop, one for each tap, with a short
 * movement on opening and closing. The queue drives it: opening and tapping both take the front
 * message, and a tap on an empty queue closes the view. The tap button is off during both
 * movements.
 */
#include "panels/npc_info_view.h"

#include "util/list_extensions.h"

namespace dovra {
namespace {

// Seconds, then positions: the character slides 20 units sideways and the message frame 32 units
// vertically between the closed and the open pose.
constexpr float DEF_OPEN_SEC = 0.3f;
constexpr float DEF_CLOSE_SEC = 0.2f;
constexpr float DEF_CHAR_OPEN_POS_X = 432;
constexpr float DEF_CHAR_CLOSE_POS_X = 452;
constexpr float DEF_COMMENT_OPEN_POS_Y = 16;
constexpr float DEF_COMMENT_CLOSE_POS_Y = -16;
constexpr float kBackdropAlpha = 0.6f;

}  // namespace

Tweener::TweensList NPCInfoView::Pose(bool open, std::optional<float> seconds) const {
  const auto setter = [&](Tweener::TweenTarget target) {
    return Tweener::TweenSetter(std::move(target), seconds, Ease::CubicEaseOut);
  };
  // One alpha serves all three parts, but the backdrop gets it times 0.6, so it reaches 0.6 when
  // open and 0 when closed.
  const float alpha = open ? 1 : 0;
  return Tweener::Parallel(
      setter(charView_).TwAnchorX(open ? DEF_CHAR_OPEN_POS_X : DEF_CHAR_CLOSE_POS_X).TwAlpha(alpha),
      setter(commentFrame_)
          .TwAnchorY(open ? DEF_COMMENT_OPEN_POS_Y : DEF_COMMENT_CLOSE_POS_Y)
          .TwAlpha(alpha),
      setter(BrackBG_).TwImageAlpha(alpha * kBackdropAlpha));
}

void NPCInfoView::OpenNPCView(std::string message) {
  comments_ = {std::move(message)};
  OpenNPCView();
}

void NPCInfoView::OpenNPCView() {
  if (comments_.empty()) return;
  commentText_->SetText(Shift(comments_));
  // Taps count only after the opening has ended, or a quick tap would skip a message or start
  // closing too early. The closed pose comes first in the series, so that the movement starts from
  // there.
  BrackButon_->SetInteractable(false);
  node().SetActive(true);
  motion_.Play(
      Tweener::Serial(Pose(false, {}), Pose(true, DEF_OPEN_SEC),
                      Tweener::Func(Bind(this, [this] { BrackButon_->SetInteractable(true); }))));
}

void NPCInfoView::OnClick_NPCView() {
  // With two messages queued, opening shows the first, one tap the second, and the next tap
  // closes.
  if (comments_.empty()) return CloseNPCView();
  commentText_->SetText(Shift(comments_));
}

void NPCInfoView::CloseNPCView() {
  BrackButon_->SetInteractable(false);
  // The node is switched off only after the fade, or the closing would not be seen.
  motion_.Play(Tweener::Serial(Pose(false, DEF_CLOSE_SEC),
                               Tweener::Func(Bind(this, [this] { node().SetActive(false); }))));
}

}  // namespace dovra
