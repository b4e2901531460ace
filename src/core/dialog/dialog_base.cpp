/*
 * Moves a dialog through Hidden, Opening, Open, Closing and back to Hidden. OpenDialog and
 * CloseDialog set the state and then call Animate, whose last step, OnAnimationEnd, completes the
 * move through OpenComplete or CloseComplete. Subclasses hook into Init, Reset and the two
 * completions.
 */
#include "core/dialog/dialog_base.h"

#include "core/sounds.h"
#include "skin/surfaces.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

constexpr Vec2 DEF_BASE_POSITION{0, 0};
constexpr Vec2 DEF_HIDE_POSITION{0, -20};  // only y is used
constexpr float DEF_BASE_BG_ALPHA = 0.5f;
constexpr float DEF_BASE_DIALOG_ALPHA = 1.0f;
constexpr float DEF_ALPHA_ZERO = 0.0f;
constexpr float DEF_OPEN_SEC = 0.2f;
constexpr float DEF_CLOSE_SEC = 0.1f;

}  // namespace

skin::ModalFrame& DialogBase::frame() const { return *node().GetInChildren<skin::ModalFrame>(); }

void DialogBase::Awake() {
  // An opening may already be under way when this runs, and hiding would undo it.
  if (!isOpend()) Hide();
}

void DialogBase::EnsureInit() {
  if (!isInit_) Init();
}

void DialogBase::Init() {
  isInit_ = true;
  Reset();
}

void DialogBase::Reset() {
  // The animation is stopped first, so that it can't go on changing what Hide sets.
  Tweener::StopTween(animation_);
  Hide();
  state_ = State::Hidden;
}

void DialogBase::Hide() {
  const skin::ModalFrame& parts = frame();
  parts.backdrop->SetAlpha(DEF_ALPHA_ZERO);
  parts.body->SetAlpha(DEF_ALPHA_ZERO);
  SetAnchorY(parts.body, DEF_HIDE_POSITION.y);
  SetActiveSafe(parts.backdrop, false);
  SetActiveSafe(parts.body, false);
}

void DialogBase::OpenDialog() {
  EnsureInit();
  if (isOpend()) return;
  // Set before the node is activated, because Awake hides a dialog whose state is still Hidden.
  state_ = State::Opening;
  node().SetActive(true);
  Sounds::PlaySE(Sounds::SE::OPEN_DIALOG);
  Animate(DEF_BASE_BG_ALPHA, DEF_BASE_POSITION.y, DEF_BASE_DIALOG_ALPHA, DEF_OPEN_SEC);
}

void DialogBase::OpenComplete() {
  const Ref<ui::Group> body = frame().body;
  // Undoes the lock that Animate put on the body, so an override that leaves out this method gets
  // a dialog that takes no input.
  body->SetInteractable(true);
  body->SetAlpha(DEF_BASE_DIALOG_ALPHA);
  SetAnchorPos(body, DEF_BASE_POSITION.x, DEF_BASE_POSITION.y);
}

void DialogBase::CloseDialog() {
  EnsureInit();
  if (state_ == State::Hidden || state_ == State::Closing) return;
  state_ = State::Closing;
  Animate(DEF_ALPHA_ZERO, DEF_HIDE_POSITION.y, DEF_ALPHA_ZERO, DEF_CLOSE_SEC);
}

// Callers set state_ first, since its value is bound into the end step. If CloseDialog interrupts
// an opening, the old animation ends with Opening while state_ is Closing, and OnAnimationEnd
// ignores it.
void DialogBase::Animate(float backdrop_alpha, float y, float alpha, float seconds) {
  using namespace Tweener;
  const skin::ModalFrame& parts = frame();
  parts.body->SetInteractable(false);
  StopTween(animation_);
  animation_ = Serial(
      Parallel(Tween(parts.backdrop, seconds, Ease::CubicEaseOut).TwImageAlpha(backdrop_alpha),
               Tween(parts.body, seconds, Ease::CubicEaseOut).TwAnchorY(y).TwAlpha(alpha)),
      Func(Bind(this, &DialogBase::OnAnimationEnd, state_)));
  animation_.TwPlay();
}

void DialogBase::OnAnimationEnd(State during) {
  // An animation that was cut short still comes to its end.
  if (state_ != during) return;
  // Nothing may touch state_ after this call: Reset has made it Hidden, and an override may have
  // reopened the dialog.
  if (state_ == State::Closing) return CloseComplete();
  state_ = State::Open;
  OpenComplete();
}

}  // namespace dovra
