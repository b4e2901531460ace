/*
 * Switches off the components of registered subtrees and later switches the same ones back on. The
 * registry and the paused flag live in one world service, which a pauser joins when it starts.
 * Each pauser keeps its own list of what it disabled, and resuming works from that list alone.
 */
#include "util/pauser.h"

#include "util/world_service.h"

namespace dovra {
namespace {

struct PauseState : Component {
  std::vector<Ref<Pauser>> targets;
  bool paused = false;
};

PauseState& state() { return WorldService<PauseState>("Pauser"); }

// A copy, since the hooks of what is switched may make or destroy pausers.
std::vector<Ref<Pauser>> Targets() {
  std::erase(state().targets, nullptr);
  return state().targets;
}

}  // namespace

void Pauser::Pause() {
  for (const Ref<Pauser>& pauser : Targets()) {
    // Checked again, since an earlier hook may have destroyed this one after the copy was made.
    if (pauser) pauser->OnPause();
  }
  state().paused = true;
}

void Pauser::Resume() {
  for (const Ref<Pauser>& pauser : Targets()) {
    if (pauser) pauser->OnResume();
  }
  state().paused = false;
}

bool Pauser::isPause() { return state().paused; }

void Pauser::Start() { state().targets.emplace_back(this); }

void Pauser::OnPause() {
  // A repeated pause keeps the first list, so components enabled since then go on running.
  if (!pauseBehavs_.empty()) return;
  Collect(node());
  for (const Ref<Component>& component : std::vector(pauseBehavs_)) {
    if (component) component->SetEnabled(false);
  }
}

void Pauser::OnResume() {
  // The list is emptied before anything wakes, so a hook that pauses again starts a fresh one.
  for (const Ref<Component>& component : std::exchange(pauseBehavs_, {})) {
    if (component) component->SetEnabled(true);
  }
}

void Pauser::Collect(const Node& node) {
  for (const auto& component : node.components()) {
    // Components that are already off are left out, or resuming would turn them on.
    if (component->enabled() && !component->is_visual()) pauseBehavs_.emplace_back(*component);
  }
  for (const auto& child : node.children()) {
    if (child->active()) Collect(*child);
  }
}

}  // namespace dovra
