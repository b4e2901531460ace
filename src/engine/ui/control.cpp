/*
 * Keeps the shared cue signal and decides whether a control can be pressed and how it looks when
 * switched off.
 */
#include "engine/ui/control.h"

#include "engine/node.h"
#include "engine/ui/graphic.h"
#include "engine/view.h"

namespace dovra::ui {

Signal<Cue>& CueRequested() {
  static Signal<Cue> signal;
  return signal;
}

bool GroupsAllowInput(const Node& node) {
  for (const Node* at = &node; at; at = at->parent().get()) {
    const Group* group = at->Find<Group>();
    // One enabled group that is off is enough, whatever the groups further up say.
    if (group && group->enabled() && !group->interactable()) return false;
  }
  return true;
}

bool Control::CanPress() const {
  return interactable_ && IsActiveAndEnabled() && GroupsAllowInput(node());
}

void Control::Affect(ViewState& view) {
  if (interactable_ || !dims_when_off_) return;
  view.painter.tint = view.painter.tint * Color{0.56f, 0.56f, 0.56f};
}

}  // namespace dovra::ui
