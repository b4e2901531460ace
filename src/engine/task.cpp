#include "engine/task.h"

#include "engine/pending.h"
#include "engine/scheduler.h"

namespace dovra {
namespace detail {

TaskBase& TaskBase::operator=(TaskBase&& other) noexcept {
  if (this != &other) {
    Reset();
    frame_ = std::exchange(other.frame_, nullptr);
    promise_ = std::exchange(other.promise_, nullptr);
  }
  return *this;
}

void TaskBase::Reset() {
  promise_ = nullptr;
  if (frame_) std::exchange(frame_, nullptr).destroy();
}

void TaskBase::await_suspend(std::coroutine_handle<>) { Fiber::current().Enter(*this); }

void SleepUntilSettled(std::shared_ptr<const bool> settled) {
  Fiber::current().SleepUntilSettled(std::move(settled));
}

}  // namespace detail

bool TaskHandle::running() const { return fiber_ && fiber_->running(); }

void TaskHandle::Stop() const {
  if (fiber_) fiber_->Stop();
}

void TaskHandle::await_suspend(std::coroutine_handle<>) const {
  Fiber::current().SleepUntilEnded(fiber_);
}

bool TaskHandle::await_resume() const { return fiber_ && fiber_->finished(); }

void Seconds::await_suspend(std::coroutine_handle<>) const { Fiber::current().SleepFor(seconds); }

}  // namespace dovra
