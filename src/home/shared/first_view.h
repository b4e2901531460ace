#pragma once

#include "core/global_data.h"
#include "core/scene_load_manager.h"

namespace dovra {

// Lets the player into the game: by way of the diary on the first start of a day, where there is
// one, and otherwise straight home.
inline void ChangeToFirstView() {
  using Scenes = SceneLoadManager;
  if (GlobalData::FirstViewFlg && Scenes::HasScreen(Scenes::SceneNameDialy)) {
    Scenes::ChangeScene(Scenes::SceneNameDialy, "Encroachment");
  } else {
    Scenes::ChangeScene(Scenes::SceneNameMain);
  }
}

}  // namespace dovra
