#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace dovra {

namespace detail {
// Puts the running task to sleep until `*settled` turns true.
void SleepUntilSettled(std::shared_ptr<const bool> settled);
}  // namespace detail

// A result that a callback hands over later, for a task to wait on:
//
//   Pending<bool> answer;
//   ShowOkNg(..., Unowned(answer.Settler()));
//   const bool ok = co_await answer;
//
// The waiter goes on in the frame in which the settler is called, or with T() once every copy of
// the settler is gone without being called, so a dropped callback cannot leave it waiting for good.
template <class T>
class Pending {
  struct State {
    std::shared_ptr<bool> settled = std::make_shared<bool>(false);
    T value{};
  };
  // Its last copy marks the state settled, called or not.
  struct Guard {
    explicit Guard(std::shared_ptr<State> state) : state(std::move(state)) {}
    Guard(const Guard&) = delete;
    ~Guard() { *state->settled = true; }
    std::shared_ptr<State> state;
  };

 public:
  struct Settle {
    void operator()(T value) const {
      if (*guard->state->settled) return;
      guard->state->value = std::move(value);
      *guard->state->settled = true;
    }
    std::shared_ptr<Guard> guard;
  };

  // Call once; a second settler would share the first one's guard.
  Settle Settler() {
    auto guard = guard_.lock();
    if (!guard) guard_ = guard = std::make_shared<Guard>(state_);
    return Settle{std::move(guard)};
  }

  bool await_ready() const { return *state_->settled; }
  void await_suspend(std::coroutine_handle<>) const { detail::SleepUntilSettled(state_->settled); }
  T await_resume() const { return std::move(state_->value); }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::weak_ptr<Guard> guard_;
};

}  // namespace dovra
