#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace dovra {

// Reads true for as long as its object has not been destroyed.
using Lifeline = std::shared_ptr<const bool>;

// Anything that a Ref can point to or a callback can be bound to.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkDestroyed(); }

  bool alive() const { return *alive_; }
  Lifeline lifeline() const { return alive_; }

 protected:
  // Observers see the object as gone from here on, though its memory may stay a little longer.
  void MarkDestroyed() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type, bool was_set);

// A handle that does not own its target, and reads as null once the target is destroyed.
// Using a null one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : target_(target), lifeline_(target ? target->lifeline() : nullptr) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return lifeline_ && *lifeline_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    if (T* target = get()) return target;
    ThrowDeadRef(typeid(T*), target_ != nullptr);
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

// Logs the exception that is being handled.
void LogCurrentException();

// Runs a handler so that an exception ends it and nothing else.
void RunGuarded(auto&& handler) {
  try {
    handler();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace dovra
