#pragma once

#include <vector>

#include "engine/callback.h"

namespace dovra {

// A list of listeners, called in the order in which they were added.
template <class... A>
class Signal {
 public:
  using Listener = Callback<void(A...)>;

  // Adding the same method of the same owner again changes nothing.
  void Add(Listener listener) {
    DropDead();
    for (const Listener& held : listeners_) {
      if (held == listener) return;
    }
    if (listener) listeners_.push_back(std::move(listener));
  }
  void Remove(const Listener& listener) { std::erase(listeners_, listener); }
  void Clear() { listeners_.clear(); }

  // Calls those that are listening now; what they add or remove counts from the next time.
  void Fire(A... args) {
    DropDead();
    for (const Listener& listener : std::vector(listeners_)) RunGuarded([&] { listener(args...); });
  }

 private:
  void DropDead() {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener; });
  }

  std::vector<Listener> listeners_;
};

}  // namespace dovra
