#pragma once

#include <string>
#include <vector>

#include "core/local_mono_manager.h"
#include "engine/signal.h"

namespace dovra {

class RoomScene;
namespace ui {
class Group;
}

// Changes between screens, each a set of scenes, behind the loading cover.
//
// The latest request wins: one that comes while a screen is still being loaded abandons that
// screen and loads its own from scratch, under the same cover.
class SceneLoadManager : public LocalMonoManager<SceneLoadManager> {
 public:
  static constexpr char SceneNameNo[] = "NoScene";
  static constexpr char SceneNameTitle[] = "TitleScene";
  static constexpr char SceneNameRoom[] = "RoomScene";
  static constexpr char SceneNameMain[] = "MainScene";
  static constexpr char SceneNameLayout[] = "LayoutScene";
  static constexpr char SceneNameMakePlayer[] = "MakePlayerScene";
  static constexpr char SceneNameTrance[] = "TranceScene";
  static constexpr char SceneNameShop[] = "ShopScene";
  static constexpr char SceneNameDialy[] = "DiaryScene";
  static constexpr char SceneNameMonsterFusion[] = "MonsterFusionScene";
  static constexpr char SceneNameQuest[] = "QuestScene";
  static constexpr char SceneNameWorkshop[] = "WorkShopScene";
  static constexpr char SceneNameGenericPanels[] = "GenericGamePartsScene";
  static constexpr char SceneNameCollection[] = "CollectionScene";
  static constexpr char SceneNameBattle[] = "BattleScene";
  static constexpr char SceneNameVisualNovel[] = "VisualNovelScene";
  static constexpr char SceneNameHelpScene[] = "HelpScene";

  Widget Layout();

  // Whether it is a screen and all its scenes are registered. A change to any other name is logged
  // as an error and does nothing.
  static bool HasScreen(const std::string& scene_name);
  // A change to the current screen only stores the mode.
  static void ChangeScene(std::string scene_name, std::string scene_mode = "");
  // Loads every scene anew, even those that are loaded now.
  static void ReloadScene(std::string scene_name);
  // Every scene of the new screen calls this once when it is ready, a kept scene too.
  static void CompleteChangeScene() { instance()->CompleteChangeSceneExec(); }
  // Called when the cover has gone. Each change begins by dropping these.
  static void AddLoadCompleteEvent(Action call_back);
  // Fires when a change begins, while all scenes of the old screen are still there.
  static Signal<>& ChangeBegan() { return instance()->change_began_; }

  // Names the screen being left until the next one's last scene is loaded.
  static std::string CurrentScene() { return instance()->currentScene_; }
  static std::string CurrentSceneMode() { return instance()->currentSceneMode_; }
  static void SetCurrentSceneMode(std::string mode);
  // True from the start of a fade-in to the end of its fade-out.
  static bool IsCovered();
  // The boot scene: all others are loaded over it.
  static std::string LoadedLevelName();

  // Null while the room scene is not loaded. That scene announces itself when it wakes.
  static Ref<RoomScene> RoomSceneReference() { return instance()->roomSceneReference_; }
  static void SetRoomSceneReference(Ref<RoomScene> room);

  // The overlays, which belong to no screen.

  static bool LoadedVisualNovel();
  static Task LoadVisualNovel();
  static void UnLoadVisualNovel() { instance()->UnLoadVisualNovelExec(); }
  static bool LoadedHelp();
  // The game is paused while the help is shown.
  static Task LoadHelpScene();
  static Task UnLoadHelpScene();

 private:
  void ChangeSceneExec(std::string scene_name, bool reload);
  void CompleteChangeSceneExec() { ++loadSceneCount_; }
  void UnLoadVisualNovelExec();
  Task Change(std::string scene_name, bool reload);
  Task SwapScenes(std::vector<std::string> scenes, bool reload);
  void UnloadAllBut(const std::vector<std::string>& kept);
  Task ShowHelp();
  Task FadeIn();
  Task FadeOut();

  Ref<ui::Group> loadingCanvas_;
  std::string currentScene_ = SceneNameNo;
  std::string currentSceneMode_;
  Ref<RoomScene> roomSceneReference_;
  Signal<> loadCompleteEvent_;
  Signal<> change_began_;
  int loadSceneCount_ = 0;

  TaskHandle covering_;  // the one task that may move the cover
  std::string target_ = SceneNameNo;
  bool target_ready_ = true;
  std::vector<std::string> loaded_;
};

}  // namespace dovra
