#pragma once

#include "core/common_sprite_manager.h"
#include "core/communication_loading.h"
#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "core/web_view_manager.h"
#include "platform/log.h"
#include "skin/boxes.h"
#include "support/empty_scene.h"
#include "support/engine_test.h"

namespace dovra {

// A new device with the core managers awake, on no screen. An empty title screen and empty shared
// parts are registered; a test may register its own in their place.
class CoreTest : public EngineTest {
 protected:
  CoreTest() {
    GlobalData::Load();
    RegisterEmptyScene(SceneLoadManager::SceneNameTitle);
    world_.RegisterScene(SceneLoadManager::SceneNameGenericPanels,
                         [] { return std::make_unique<Node>(); });
    Load(skin::Area(Make<SceneLoadManager>(), Widget().With<Sounds>(), Make<DialogManager>(),
                    Make<WebViewManager>(), Widget().With<CommonSpriteManager>(),
                    Make<CommunicationLoading>())
             .Fill(),
         "BaseScene");
  }

  // Until that screen is current and the cover is gone.
  void WaitForScreen(const std::string& name) {
    WaitUntil("the screen " + name, [&] {
      return SceneLoadManager::CurrentScene() == name && !SceneLoadManager::IsCovered();
    });
  }

  // Presses a button of the general dialog and waits for the closing, and so for the callback.
  void AnswerDialog(const std::string& button = "@dialogOk") {
    Tap(button);
    Run(0.3f);
  }

  // Whether any line of the debug log so far contains the text.
  bool Logged(std::string_view text) const { return log_.find(text) != log_.npos; }

 private:
  std::string log_;
  std::shared_ptr<void> subscription_ =
      SubscribeToLog([this](const LogLine& line) { log_ += line.message + '\n'; });
};

}  // namespace dovra
