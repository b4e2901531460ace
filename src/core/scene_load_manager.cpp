#include "core/scene_load_manager.h"

#include <algorithm>
#include <map>

#include "core/dialog/dialog_manager.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"
#include "platform/log.h"
#include "util/ease.h"
#include "util/pauser.h"

namespace dovra {
namespace {

using EaseExt::MathEasing::CubicEaseOut;
using Scenes = std::vector<std::string>;

constexpr float DEF_SCENE_CHANGE_IN_TIME = 1;
constexpr float DEF_SCENE_CHANGE_OUT_TIME = 1;

// Each screen's scenes, in the order of loading.
const std::map<std::string, Scenes>& SceneList() {
  using M = SceneLoadManager;
  static const std::map<std::string, Scenes> screens = {
      {M::SceneNameNo, {}},
      {M::SceneNameTitle, {M::SceneNameTitle}},
      {M::SceneNameMakePlayer, {M::SceneNameMakePlayer}},
      {M::SceneNameMain, {M::SceneNameRoom, M::SceneNameMain}},
      {M::SceneNameLayout, {M::SceneNameRoom, M::SceneNameLayout}},
      {M::SceneNameShop, {M::SceneNameShop}},
      {M::SceneNameTrance, {M::SceneNameTrance}},
      {M::SceneNameMonsterFusion, {M::SceneNameMonsterFusion}},
      {M::SceneNameQuest, {M::SceneNameQuest}},
      {M::SceneNameDialy, {M::SceneNameDialy}},
      {M::SceneNameWorkshop, {M::SceneNameWorkshop}},
      {M::SceneNameCollection, {M::SceneNameCollection}},
      {M::SceneNameBattle, {M::SceneNameBattle}},
  };
  return screens;
}

bool Lists(const Scenes& scenes, const std::string& name) {
  return std::ranges::find(scenes, name) != scenes.end();
}

void LoadOnce(const std::string& name) {
  if (!world().IsSceneLoaded(name)) world().LoadScene(name);
}

}  // namespace

bool SceneLoadManager::HasScreen(const std::string& scene_name) {
  const auto screen = SceneList().find(scene_name);
  return screen != SceneList().end() &&
         std::ranges::all_of(screen->second, [](auto& name) { return world().HasScene(name); });
}

void SceneLoadManager::ChangeScene(std::string scene_name, std::string scene_mode) {
  SetCurrentSceneMode(std::move(scene_mode));
  instance()->ChangeSceneExec(std::move(scene_name), false);
}

void SceneLoadManager::ReloadScene(std::string scene_name) {
  SetCurrentSceneMode("");
  instance()->ChangeSceneExec(std::move(scene_name), true);
}

void SceneLoadManager::AddLoadCompleteEvent(Action call_back) {
  instance()->loadCompleteEvent_.Add(std::move(call_back));
}

void SceneLoadManager::SetCurrentSceneMode(std::string mode) {
  instance()->currentSceneMode_ = std::move(mode);
}

bool SceneLoadManager::IsCovered() { return instance()->loadingCanvas_->node().active(); }

std::string SceneLoadManager::LoadedLevelName() { return world().scenes().front()->name(); }

void SceneLoadManager::SetRoomSceneReference(Ref<RoomScene> room) {
  instance()->roomSceneReference_ = std::move(room);
}

void SceneLoadManager::ChangeSceneExec(std::string scene_name, bool reload) {
  if (!reload && scene_name == target_) return;
  if (!HasScreen(scene_name)) return LogError("There is no screen named {0}", scene_name);

  // Of a half-loaded screen nobody knows which scenes have yet to report, so none is kept.
  reload |= !target_ready_;
  target_ = scene_name;
  target_ready_ = false;
  loadSceneCount_ = 0;
  loadCompleteEvent_.Clear();
  change_began_.Fire();
  if (currentScene_ == SceneNameTitle) RunGuarded([] { LoadOnce(SceneNameGenericPanels); });
  covering_.Stop();
  covering_ = StartTask(Change(target_, reload));
}

Task SceneLoadManager::Change(std::string scene_name, bool reload) {
  co_await FadeIn();
  try {
    co_await SwapScenes(SceneList().at(scene_name), reload);
    currentScene_ = scene_name;
  } catch (...) {
    LogCurrentException();
    UnloadAllBut({});
    currentScene_ = target_ = SceneNameNo;
    DialogManager::ShowErrorDialog("画面を読み込めませんでした。");
    // The old screen is gone by now, and the title is the one place that leads everywhere.
    if (scene_name != SceneNameTitle) ChangeScene(SceneNameTitle);
  }
  // At least one wait, since a change that was abandoned just now runs on until it waits.
  do {
    co_await NextFrame();
  } while (loadSceneCount_ < std::ssize(loaded_));
  target_ready_ = true;
  co_await FadeOut();
  loadCompleteEvent_.Fire();
}

Task SceneLoadManager::SwapScenes(Scenes scenes, bool reload) {
  UnloadAllBut(reload ? Scenes() : scenes);
  // With no scene kept, any report so far was a late one from the old screen.
  if (loaded_.empty()) loadSceneCount_ = 0;
  for (const std::string& name : scenes) {
    if (Lists(loaded_, name)) continue;
    // The frame frees what was unloaded, and lets the scene before this one start.
    co_await NextFrame();
    loaded_.push_back(name);
    world().LoadScene(name);
  }
}

void SceneLoadManager::UnloadAllBut(const Scenes& kept) {
  for (const std::string& name : Scenes(loaded_)) {
    if (Lists(kept, name)) continue;
    std::erase(loaded_, name);
    world().UnloadScene(name);
  }
}

Task SceneLoadManager::FadeIn() {
  loadingCanvas_->node().SetActive(true);
  for (float t = 0; t <= DEF_SCENE_CHANGE_IN_TIME; t += DeltaTime()) {
    // A cover that is up already must not flicker.
    const float alpha = CubicEaseOut(t, 0, 1, DEF_SCENE_CHANGE_IN_TIME);
    loadingCanvas_->SetAlpha(std::max(alpha, loadingCanvas_->alpha()));
    co_await NextFrame();
  }
  loadingCanvas_->SetAlpha(1);
}

Task SceneLoadManager::FadeOut() {
  for (float t = 0; t <= DEF_SCENE_CHANGE_OUT_TIME; t += DeltaTime()) {
    loadingCanvas_->SetAlpha(CubicEaseOut(t, 1, -1, DEF_SCENE_CHANGE_OUT_TIME));
    co_await NextFrame();
  }
  loadingCanvas_->SetAlpha(0);
  loadingCanvas_->node().SetActive(false);
}

bool SceneLoadManager::LoadedVisualNovel() { return world().IsSceneLoaded(SceneNameVisualNovel); }

Task SceneLoadManager::LoadVisualNovel() {
  if (LoadedVisualNovel()) co_return;
  world().LoadScene(SceneNameVisualNovel);
  co_await NextFrame();
}

void SceneLoadManager::UnLoadVisualNovelExec() { world().UnloadScene(SceneNameVisualNovel); }

bool SceneLoadManager::LoadedHelp() { return world().IsSceneLoaded(SceneNameHelpScene); }

Task SceneLoadManager::LoadHelpScene() {
  if (LoadedHelp() || IsCovered()) co_return;
  // The manager runs it, so that the cover comes down even when the caller does not last.
  const TaskHandle showing = instance()->StartTask(instance()->ShowHelp());
  instance()->covering_ = showing;
  co_await showing;
}

Task SceneLoadManager::ShowHelp() {
  co_await FadeIn();
  RunGuarded([] { world().LoadScene(SceneNameHelpScene); });
  co_await FadeOut();
  if (LoadedHelp()) Pauser::Pause();
}

Task SceneLoadManager::UnLoadHelpScene() {
  if (!LoadedHelp()) co_return;
  world().UnloadScene(SceneNameHelpScene);
  Pauser::Resume();
}

}  // namespace dovra
