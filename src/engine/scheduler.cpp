#include "engine/scheduler.h"

#include "engine/frame_clock.h"

namespace dovra {
namespace {

Fiber* current_fiber = nullptr;

// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double kTimeTolerance = 1e-4;

}  // namespace

Fiber::Fiber(Task task) : root_(std::move(task)) {
  if (root_.frame_) {
    Enter(root_);
  } else {
    state_ = State::Finished;
  }
}

Fiber& Fiber::current() { return *current_fiber; }

void Fiber::Stop() {
  if (running()) state_ = State::Stopped;
}

void Fiber::SleepFor(float seconds) {
  sleeping_ = true;
  sleep_frame_ = FrameCount();
  wake_time_ = FrameTime() + (seconds > 0 ? seconds : 0);
}

void Fiber::SleepUntilEnded(std::shared_ptr<Fiber> other) {
  sleeping_ = true;
  awaited_ = std::move(other);
}

void Fiber::SleepUntilSettled(std::shared_ptr<const bool> settled) {
  sleeping_ = true;
  settled_ = std::move(settled);
}

bool Fiber::Due() const {
  if (!sleeping_) return true;
  if (awaited_) return !awaited_->running();
  if (settled_) return *settled_;
  return FrameCount() > sleep_frame_ && FrameTime() + kTimeTolerance >= wake_time_;
}

bool Fiber::RunIfDue() {
  if (on_stack_) return false;
  DropOrphans();
  if (!running() || !Due()) return false;

  Fiber* const outer = std::exchange(current_fiber, this);
  on_stack_ = true;
  sleeping_ = false;
  awaited_ = nullptr;
  settled_ = nullptr;
  while (running() && !sleeping_) {
    Step();
    DropOrphans();
  }
  on_stack_ = false;
  current_fiber = outer;
  return true;
}

void Fiber::Step() {
  detail::TaskBase& innermost = *chain_.back();
  innermost.frame_.resume();
  if (!innermost.frame_.done()) return;
  chain_.pop_back();
  const std::exception_ptr failure = innermost.promise_->failure;
  if (chain_.empty() && running()) state_ = failure ? State::Stopped : State::Finished;

  // A failure goes to the caller, unless that was stopped or orphaned and will never see it.
  const size_t callers = chain_.size();
  DropOrphans();
  if (failure && (!running() || chain_.size() < callers)) {
    RunGuarded([&] { std::rethrow_exception(failure); });
  }
}

// Cuts the chain at the outermost coroutine whose object is gone; its caller goes on.
void Fiber::DropOrphans() {
  for (size_t i = 0; running() && i < chain_.size(); ++i) {
    detail::TaskBase& link = *chain_[i];
    if (!link.promise_->owner || *link.promise_->owner) continue;
    if (i == 0) return Stop();
    chain_.resize(i);
    sleeping_ = false;
    awaited_ = nullptr;
    settled_ = nullptr;
    link.Reset();
  }
}

void Fiber::Sweep() {
  if (on_stack_) return;
  DropOrphans();
  if (running()) return;
  chain_.clear();
  awaited_ = nullptr;
  settled_ = nullptr;
  root_.Reset();
}

std::shared_ptr<Fiber> Scheduler::Add(Task task) {
  return fibers_.emplace_back(std::make_shared<Fiber>(std::move(task)));
}

void Scheduler::RunDueTasks() {
  // Further rounds let a waiter go on in the frame in which a younger task ended.
  for (bool ran = true; ran;) {
    ran = false;
    for (size_t i = 0; i < fibers_.size(); ++i) ran |= fibers_[i]->RunIfDue();
  }
}

void Scheduler::Sweep() {
  // Freeing a frame runs destructors, which may start or stop tasks.
  std::vector<std::shared_ptr<Fiber>> kept;
  for (size_t i = 0; i < fibers_.size(); ++i) {
    const auto fiber = fibers_[i];
    fiber->Sweep();
    if (fiber->running()) kept.push_back(fiber);
  }
  fibers_ = std::move(kept);
}

void Scheduler::StopAll() {
  for (const auto& fiber : fibers_) fiber->Stop();
}

}  // namespace dovra
