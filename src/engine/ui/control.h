#pragma once

#include <utility>

#include "engine/component.h"
#include "engine/pointer_handlers.h"
#include "engine/signal.h"

namespace dovra::ui {

// The sound that a control asks for. The game decides what each one is.
enum class Cue { None, Ok, Cancel, Normal, Select, Refused, Paging };
Signal<Cue>& CueRequested();

// Whether no group above the node has switched its controls off.
bool GroupsAllowInput(const Node& node);

// What buttons, sliders and text fields share: they can be switched off, and then look it.
class Control : public Component, public PressHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) DrawChanged();
  }
  // Off for a control that shows by other means why it cannot be used, such as a chosen tab.
  void SetDimsWhenOff(bool dims) {
    if (std::exchange(dims_when_off_, dims) != dims) DrawChanged();
  }

  bool CanPress() const override;
  bool reports_changes() const override { return true; }
  void Affect(ViewState& view) override;

 private:
  bool interactable_ = true;
  bool dims_when_off_ = true;
};

}  // namespace dovra::ui
