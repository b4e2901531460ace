#pragma once

#include "engine/component.h"
#include "util/tweener.h"

namespace dovra {

namespace skin {
struct ModalFrame;
}

// The base of every dialog: a panel that rises into place over a dimmed screen. A subclass's
// Layout() is a skin::Modal, or holds one. It starts hidden.
class DialogBase : public Component {
 public:
  // From the start of the opening to the end of the closing.
  bool isOpend() const { return state_ != State::Hidden; }

  // Ignored unless it is hidden.
  virtual void OpenDialog();
  // Ignored unless it is open or opening.
  virtual void CloseDialog();

 protected:
  // Init resets, so call this before filling the dialog.
  void EnsureInit();
  // Runs once, at the first use. An override calls this one.
  virtual void Init();
  // Hides the dialog at once. An override empties its contents and calls this one.
  virtual void Reset();
  virtual void OpenComplete();
  // An override delivers its result after calling this one, so that the receiver may reopen it.
  virtual void CloseComplete() { Reset(); }

  void Awake() override;
  skin::ModalFrame& frame() const;

 private:
  enum class State { Hidden, Opening, Open, Closing };

  void Hide();
  void OnAnimationEnd(State during);
  void Animate(float backdrop_alpha, float y, float alpha, float seconds);

  State state_ = State::Hidden;
  bool isInit_ = false;
  Tweener::TweensList animation_;
};

}  // namespace dovra
