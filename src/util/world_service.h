#pragma once

#include "engine/world.h"

namespace dovra {

// The world's one T. It is made on first use in a scene of its own, so it outlasts every change of
// screen and goes with the world.
template <class T>
T& WorldService(const char* name) {
  static Ref<T> service;
  if (!service) service = world().LoadScene(name, nullptr).Add<T>();
  return *service;
}

}  // namespace dovra
