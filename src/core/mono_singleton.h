#pragma once

#include <string>

#include "engine/type_name.h"
#include "engine/world.h"
#include "platform/log.h"

namespace dovra {

// A component that is found in the scenes, or else made, when it is first asked for.
template <class T>
class MonoSingleton : public Component {
 public:
  // Null once it has been destroyed, which means that the application is quitting.
  static Ref<T> instance() {
    if (instance_) return instance_;
    const std::string name = TypeName(typeid(T));
    if (applicationIsQuitting_) {
      LogWarning(
          "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - "
          "returning null.",
          name);
      return nullptr;
    }
    int count = 0;
    for (const auto& scene : world().scenes()) count += CountIn(*scene);
    if (count > 1) LogError("[Singleton] There is more than one {0}", name);
    // In a scene of its own it outlasts every change of screen.
    if (count == 0) world().LoadScene("(singleton) " + name, nullptr).template Add<T>();
    return instance_ = world().Find<T>();
  }

 protected:
  void OnDestroy() override { applicationIsQuitting_ = true; }

 private:
  static int CountIn(const Node& node) {
    int count = node.Find<T>() ? 1 : 0;
    for (const auto& child : node.children()) count += CountIn(*child);
    return count;
  }

  static inline Ref<T> instance_;
  static inline bool applicationIsQuitting_ = false;
};

}  // namespace dovra
