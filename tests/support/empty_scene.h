#pragma once

#include "core/scene_load_manager.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

namespace dovra {

// A scene that only reports that it is ready, in place of any that has the name.
inline void RegisterEmptyScene(std::string name) {
  struct Ready : Component {
    void Start() override { SceneLoadManager::CompleteChangeScene(); }
  };
  world().RegisterScene(std::move(name),
                        [] { return std::unique_ptr<Node>(Widget().With<Ready>()); });
}

}  // namespace dovra
