#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/ref.h"

namespace dovra {

// Who a callback belongs to and, when it is a plain method, which one.
struct CallbackIdentity {
  Lifeline owner;
  std::array<char, 16> method{};

  bool alive() const { return !owner || *owner; }
  bool SameMethod(const CallbackIdentity& other) const {
    return method != decltype(method){} && method == other.method && owner == other.owner;
  }
};

// What Bind and Unowned give; converts to any Callback that the function fits.
template <class F>
struct Bound {
  CallbackIdentity identity;
  F function;
};

// Bind(this, &Panel::OnClick_Close), or with leading arguments: Bind(this, &Panel::Select, index).
template <std::derived_from<Object> T, class Method, class... Leading>
  requires std::is_member_function_pointer_v<Method>
auto Bind(T* owner, Method method, Leading... leading) {
  CallbackIdentity identity{owner->lifeline()};
  static_assert(sizeof method <= sizeof identity.method);
  if (sizeof...(Leading) == 0) std::memcpy(identity.method.data(), &method, sizeof method);
  auto call =
      [=]<class... A>(A&&... args) -> std::invoke_result_t<Method, T*, const Leading&..., A...> {
    return (owner->*method)(leading..., std::forward<A>(args)...);
  };
  return Bound<decltype(call)>{std::move(identity), std::move(call)};
}

// Bind(this, [this](bool ok) { ... }): the function is skipped once `owner` is destroyed.
template <class F>
  requires(!std::is_member_function_pointer_v<F>)
Bound<F> Bind(const Object* owner, F function) {
  return {{owner->lifeline()}, std::move(function)};
}

// For the rare callback that must outlive its screen. It must not capture a component's `this`.
template <class F>
Bound<F> Unowned(F function) {
  return {{}, std::move(function)};
}

// A coroutine whose task is thrown away would never run, so it does not fit a void callback.
template <class F, class R, class... A>
concept FitsCallback =
    std::is_invocable_r_v<R, F&, A...> &&
    !(std::is_void_v<R> && requires { typename std::invoke_result_t<F&, A...>::promise_type; });

template <class Signature>
class Callback;

// A function with an owner. Calling an empty one, or one whose owner is gone, does nothing and
// gives R(). A function that captures anything has to come through Bind or Unowned.
template <class R, class... A>
class Callback<R(A...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <FitsCallback<R, A...> F>
  Callback(Bound<F> bound) : target_(static_cast<Target*>(new TargetOf<F>(std::move(bound)))) {}
  template <class F>
    requires std::is_convertible_v<F, R (*)(A...)>
  Callback(F function) : Callback(Unowned(static_cast<R (*)(A...)>(function))) {}

  explicit operator bool() const { return target_ && target_->identity.alive(); }
  R operator()(A... args) const {
    if (!*this) return R();
    const auto target = target_;  // the function may replace this very callback
    return target->Call(std::forward<A>(args)...);
  }
  // True for copies of one callback, and for the same method of the same owner.
  bool operator==(const Callback& other) const {
    return target_ == other.target_ ||
           (target_ && other.target_ && target_->identity.SameMethod(other.target_->identity));
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(A... args) = 0;
    CallbackIdentity identity;
  };
  template <class F>
  struct TargetOf final : Target {
    explicit TargetOf(Bound<F> bound) : function(std::move(bound.function)) {
      this->identity = std::move(bound.identity);
    }
    R Call(A... args) override { return static_cast<R>(function(std::forward<A>(args)...)); }
    F function;
  };

  std::shared_ptr<Target> target_;
};

using Action = Callback<void()>;

}  // namespace dovra
