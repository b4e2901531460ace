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
  void SetShowsPress(bool shows) {
    if (std::exchange(shows_press_, shows) != shows) DrawChanged();
  }

  void Affect(ViewState& view) override;
  void OnPointerDown(const PointerEvent&) override { SetPressed(CanPress()); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnDisable() override { SetPressed(false); }
  virtual void Click() { on_click.Fire(); }

 private:
  void SetPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) DrawChanged();
  }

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
