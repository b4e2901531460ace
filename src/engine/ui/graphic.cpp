/*
 * Lets components alter the tint, clip and input that a view state carries, and the graphic it
 * names.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <typeinfo>

#include "engine/view.h"

namespace dovra::ui {

// Compares the exact type, so a subclass gets false unless it overrides this.
bool Graphic::reports_changes() const { return typeid(*this) == typeid(Graphic); }

void Graphic::Affect(ViewState& view) { view.graphic = this; }

void Group::Affect(ViewState& view) {
  view.painter.tint.a *= std::clamp(alpha_, 0.f, 1.f);
  view.takes_input &= blocks_raycasts_;
}

void Clip::Affect(ViewState& view) {
  view.painter.clip = view.painter.clip.Intersect(view.painter.transform.Bounds(view.rect));
}

}  // namespace dovra::ui
