#pragma once

#include "engine/ui/control.h"

namespace dovra::ui {

// Makes its node, and every raycast target under it, pressable.
class Button : public Control {
 public:
  explicit Button(Action action = {}, Cue cue = Cue::Normal) : cue_(cue) {
    on_click.Add(std::move(action));
  }

  Signal<> on_click;

  void SetCue(Cue cue) { cue_ = cue; }
  // Off for a button as large as the screen, which should not seem to sink in.
  void SetShowsPress(bool shows) { shows_press_ = shows; }

  void Affect(ViewState& view) override;
  void OnPointerDown(const PointerEvent&) override { pressed_ = CanPress(); }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnDisable() override { pressed_ = false; }
  virtual void Click() { on_click.Fire(); }

 private:
  Cue cue_;
  bool pressed_ = false;
  bool shows_press_ = true;
};

// A button that is on or off, and shows `mark` while it is on.
class Toggle : public Button {
 public:
  explicit Toggle(Ref<Node> mark);

  Signal<bool> on_value_changed;

  bool is_on() const { return is_on_; }
  // Fires on a real change, whoever makes it.
  void SetOn(bool on);

 private:
  void Click() override { SetOn(!is_on_); }

  Ref<Node> mark_;
  bool is_on_ = false;
};

}  // namespace dovra::ui
