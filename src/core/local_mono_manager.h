#pragma once

#include "engine/component.h"

namespace dovra {

// The base of every manager: a component that is the one instance of its type from its waking on.
template <class T>
class LocalMonoManager : public Component {
 public:
  // Null before the manager has woken and after its scene was unloaded. Never creates one.
  static Ref<T> instance() { return instance_; }

 protected:
  // Runs once, right after the registration. Managers that woke earlier can be used here.
  virtual void Initialize() {}

 private:
  void Awake() final {
    instance_ = static_cast<T*>(this);
    Initialize();
  }

  static inline Ref<T> instance_;
};

}  // namespace dovra
