#pragma once

#include "core/scene_load_manager.h"
#include "engine/ui/widget.h"

namespace dovra {

// Disables a button whose screen the game does not have.
inline Widget LeadingTo(const char* screen, Widget button) {
  return SceneLoadManager::HasScreen(screen) ? std::move(button) : std::move(button).Disabled();
}

}  // namespace dovra
