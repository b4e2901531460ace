/*
 * Moves a component through its hooks: Sync compares the state already reached with what the
 * node's activation, the enabled flag and destruction now ask for, and calls the hooks in between.
 * SetEnabled and NotifyDestroy set their flag first, since Sync reads it. Tasks stop there too
 * once the component is no longer active.
 */
#include "engine/component.h"

#include <stdexcept>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/world.h"

namespace dovra {

Node& Component::node() const {
  if (!node_) throw std::logic_error("a component used its node before it was added to one");
  return *node_;
}

void Component::DrawChanged() const {
  if (node_) node_->MarkDrawChanged();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!node_) return;
  if (is_visual()) node_->MarkLayoutDirty();
  Sync();
}

void Component::Destroy() {
  if (destroying_) return;
  NotifyDestroy();
  MarkDestroyed();
  node().Remove(*this);
}

TaskHandle Component::StartTask(Task task) {
  if (destroying_ || !node().active_in_hierarchy()) return {};
  std::erase_if(tasks_, [](const TaskHandle& handle) { return !handle.running(); });
  const std::shared_ptr<Fiber> fiber = world().scheduler().Add(std::move(task));
  // Listed before its first step, so that a StopAllTasks from within that step reaches it too.
  tasks_.emplace_back(fiber);
  fiber->RunIfDue();
  return TaskHandle(fiber);
}

void Component::StopAllTasks() {
  for (const TaskHandle& handle : std::exchange(tasks_, {})) handle.Stop();
}

void Component::Sync() {
  // Asked anew at each use, since Awake may itself deactivate the node or destroy the component.
  const auto active = [this] { return node_->active_in_hierarchy() && !destroying_; };
  if (active() && !awake_) {
    awake_ = true;
    world().Register(*this);
    RunGuarded([this] { Awake(); });
  }
  if (!active()) StopAllTasks();
  if (running_ == (active() && enabled_)) return;
  running_ = !running_;
  RunGuarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestroy() {
  if (std::exchange(destroying_, true)) return;
  Sync();
  if (awake_) RunGuarded([this] { OnDestroy(); });
}

}  // namespace dovra
