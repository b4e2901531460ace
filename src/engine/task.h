#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/ref.h"

namespace dovra {

class Fiber;

namespace detail {

struct PromiseBase {
  PromiseBase() = default;
  // A member coroutine is tied to its object here.
  template <std::derived_from<Object> Self>
  explicit PromiseBase(Self& self, auto&...) : owner(self.lifeline()) {}

  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  Lifeline owner;
  std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(value); }
  T value{};
};

template <>
struct Promise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
  void Take() {}
};

// Owns one coroutine frame.
class TaskBase {
 public:
  TaskBase() = default;
  TaskBase(TaskBase&& other) noexcept { *this = std::move(other); }
  TaskBase& operator=(TaskBase&& other) noexcept;
  ~TaskBase() { Reset(); }

  bool await_ready() const { return !frame_; }
  void await_suspend(std::coroutine_handle<>);

 protected:
  friend class dovra::Fiber;
  TaskBase(std::coroutine_handle<> frame, PromiseBase& promise)
      : frame_(frame), promise_(&promise) {}
  void Reset();

  std::coroutine_handle<> frame_;
  PromiseBase* promise_ = nullptr;
};

}  // namespace detail

// Work that spans frames. It does nothing until it is started (Component::StartTask) or awaited.
//
// `co_await Other()` runs Other as a part of the awaiting task: no frame passes on the way in or
// out, an exception comes through, and stopping the task stops both. When Other is a member of an
// object that gets destroyed, it is dropped where it stands and the caller goes on with T().
// An empty task is done already.
template <class T>
class [[nodiscard]] TaskOf : public detail::TaskBase {
 public:
  struct promise_type : detail::Promise<T> {
    using detail::Promise<T>::Promise;
    TaskOf get_return_object() {
      return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this), *this);
    }
  };

  TaskOf() = default;

  T await_resume() {
    if (!promise_) return T();
    if (promise_->failure) std::rethrow_exception(promise_->failure);
    return static_cast<promise_type*>(promise_)->Take();
  }

 private:
  using TaskBase::TaskBase;
};

using Task = TaskOf<void>;

// A started task. Awaiting it goes on however the task ends, and gives true only when the task
// ran to its end: false when it failed, was stopped or never started.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

  bool running() const;
  // A task may stop itself; it then runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !running(); }
  void await_suspend(std::coroutine_handle<>) const;
  bool await_resume() const;

 private:
  std::shared_ptr<Fiber> fiber_;
};

// `co_await Seconds(0.5f)` waits in frame time, and always at least until the next frame.
struct Seconds {
  explicit Seconds(float seconds) : seconds(seconds) {}
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<>) const;
  void await_resume() const {}

  float seconds;
};

inline Seconds NextFrame() { return Seconds(0); }

}  // namespace dovra
