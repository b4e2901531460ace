/*
 * Handles the buttons of the home screen's option sheet. Most just open a page, a scene or the
 * settings; the help takes a task that loads its scene and then makes sure it can be closed.
 */
#include "home/option/main_option_right_panel.h"

#include <limits>

#include "content/asset_bundle_manager.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/dialog/require_network.h"
#include "core/scene_load_manager.h"
#include "core/web_view_manager.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "home/option/help_scene.h"
#include "home/option/option_panel.h"
#include "net/protocol.h"

namespace dovra {
namespace {

// Null when the help scene is not loaded, has no node of that name, or the node has no button.
Ref<ui::Button> FindHelpCloseButton() {
  for (const auto& scene : world().scenes()) {
    if (scene->name() != SceneLoadManager::SceneNameHelpScene) continue;
    if (const Ref<Node> found = scene->Find(HelpScene::kCloseButton))
      return found->Get<ui::Button>();
  }
  return nullptr;
}

}  // namespace

void MainOptionRightPanel::OnClick_News() {
  if (RequireNetwork()) WebViewManager::OpenWebView(Protocol::NewsInfoAdress());
}

void MainOptionRightPanel::OnClick_OpenHelp() { StartAction(OpenHelp()); }

void MainOptionRightPanel::OnClick_Diary() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameDialy);
}

void MainOptionRightPanel::OnClick_Collection() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameCollection);
}

void MainOptionRightPanel::OnClick_OptionSetting() { optionPanel_->SetView(); }

// The help pauses the game, so it must never open without its way out.
Task MainOptionRightPanel::OpenHelp() {
  co_await AssetBundleManager::instance()->LoadHelpSceneAsset();
  co_await SceneLoadManager::LoadHelpScene();
  // Without a loaded scene there is nothing to close, so it ends here without touching the button.
  if (!SceneLoadManager::LoadedHelp()) co_return;
  co_await NextFrame();
  const Ref<ui::Button> close = FindHelpCloseButton();
  if (!close) {
    // The scene goes first, so that the message does not appear over a help that cannot be closed.
    co_await SceneLoadManager::UnLoadHelpScene();
    co_return co_await TellError("ヘルプを表示できませんでした。");
  }
  close->node().SetSiblingIndex(std::numeric_limits<int>::max());
  // HelpScene has already added its own handler; clearing it keeps one press from starting two
  // unloads.
  close->on_click.Clear();
  close->on_click.Add(Unowned([] { StartAction(SceneLoadManager::UnLoadHelpScene()); }));
}

}  // namespace dovra
