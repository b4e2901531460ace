/*
 * Ties the parts of the client together: it registers a factory for each scene under its name and
 * builds the boot scene with the managers that live for the whole run. Boot is the entry; it loads
 * the global data, registers the scenes and then loads the boot scene. BaseScene later asks for
 * the title by name. A few hooks are filled here as well, so that panels can create views from
 * other parts of the program without knowing their types.
 */
#include "app/scenes.h"

#include "activities/battle/battle_scene.h"
#include "activities/exploration/exploration_selecter.h"
#include "activities/fusion/monster_fusion_scene.h"
#include "activities/progress/prosess_right_panel.h"
#include "activities/quest/quest_scene_script.h"
#include "activities/trance/trance_scene.h"
#include "activities/workshop/work_shop_scene.h"
#include "app/base_scene.h"
#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/resource_manager.h"
#include "core/common_sprite_manager.h"
#include "core/communication_loading.h"
#include "core/debuger.h"
#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "core/store_sheet.h"
#include "core/web_view_manager.h"
#include "data/dovra_data_manager.h"
#include "data/receipt_data_manager.h"
#include "data/requests/request_managers.h"
#include "data/timer_manager.h"
#include "engine/world.h"
#include "home/collection/collection_scene.h"
#include "home/diary/diary_scene.h"
#include "home/layout/layout_scene.h"
#include "home/main/main_scene.h"
#include "home/make_player/make_player_scene.h"
#include "home/nest/room_view.h"
#include "home/option/help_scene.h"
#include "home/room_function/function_view.h"
#include "home/title/title_scene.h"
#include "net/communication_manager.h"
#include "panels/generic_panel_manager.h"
#include "panels/room_function/generic_room_function_panel.h"
#include "room/room_manager.h"
#include "room/room_scene.h"
#include "shop/shop_scene.h"
#include "skin/boxes.h"
#include "story/tutorial_manager.h"
#include "story/visual_novel_scene.h"

namespace dovra {
namespace {

// A node with a component that has no looks.
template <class T>
Widget Plain() {
  return Widget().With<T>();
}

// A scene that is T with its layout.
template <class T>
void AddScene(World& world, const char* name) {
  // The factory builds a fresh node with each call, so a scene keeps nothing from an earlier visit
  // unless it is static, like the workshop's type filter.
  world.RegisterScene(name, [] { return std::unique_ptr<Node>(Make<T>()); });
}

// The nest panel's views and questions of the house on screen.
GenericRoomFunctionPanel::House NestHouse() {
  // Bundles what the nest panel needs from the room code as functions. They are evaluated when
  // called, so the answers fit the house shown at that moment.
  return {
      .room_view =
          [](Action on_move, Action on_extend) {
            return Make<RoomView>(std::move(on_move), std::move(on_extend));
          },
      .function_view = [] { return Make<FunctionView>(); },
      .other_house = RoomScene::isOtherDataMode,
      .layout_mode =
          [] {
            // There may be no room scene at the time of the question, which then counts as not
            // being in layout mode.
            const Ref<RoomScene> room = RoomScene::instance();
            return room && room->LayoutMode();
          },
      .add_room =
          [](std::shared_ptr<trn::RoomData> room) {
            RoomManager& house = *RoomManager::instance();
            // A room whose id the house already knows is left alone, so handing over the same room
            // twice does not add a second view.
            if (!house.GetRoomData(room->id)) house.AddNewRoomViewData(room);
          },
  };
}

// Names come from SceneLoadManager, the same constants that ChangeScene is called with. A scene
// added to the game needs its line here before it can be loaded by name.
void RegisterScenes(World& world) {
  using Scene = SceneLoadManager;
  // A hook rather than a scene: the planner gets its exploration view from this function.
  // ProgressPanel::Template below works the same way.
  OutingPlanner::maker = [](Ref<MonsterMenu> menu) { return Make<ExplorationSelecter>(menu); };
  AddScene<MakePlayerScene>(world, Scene::SceneNameMakePlayer);
  AddScene<TranceScene>(world, Scene::SceneNameTrance);
  AddScene<TitleScene>(world, Scene::SceneNameTitle);
  AddScene<QuestSceneScript>(world, Scene::SceneNameQuest);
  AddScene<WorkShopScene>(world, Scene::SceneNameWorkshop);
  AddScene<ShopScene>(world, Scene::SceneNameShop);
  AddScene<MainScene>(world, Scene::SceneNameMain);
  AddScene<LayoutScene>(world, Scene::SceneNameLayout);
  AddScene<BattleScene>(world, Scene::SceneNameBattle);
  AddScene<MonsterFusionScene>(world, Scene::SceneNameMonsterFusion);
  ProgressPanel::Template = [] { return Make<ProsessRightPanel>(); };

  AddScene<VisualNovelScene>(world, Scene::SceneNameVisualNovel);
  AddScene<HelpScene>(world, Scene::SceneNameHelpScene);
  AddScene<CollectionScene>(world, Scene::SceneNameCollection);
  AddScene<DiaryScene>(world, Scene::SceneNameDialy);
  // Registered by hand because GenericPanelManager takes arguments, which AddScene cannot pass:
  // the source of the species list and a maker for the nest panel. The maker calls NestHouse anew
  // for each panel.
  world.RegisterScene(Scene::SceneNameGenericPanels, [] {
    return std::unique_ptr<Node>(
        Make<GenericPanelManager>(MonsterManager::GetMonsterSpeciesList,
                                  [] { return Make<GenericRoomFunctionPanel>(NestHouse()); }));
  });
  AddScene<RoomScene>(world, Scene::SceneNameRoom);
}

// What lives for the whole run. Managers wake in this order, so each can use those above it.
Widget BootScene() {
  // Collected in a vector because the widgets are moved in one by one. Their order is the order of
  // waking, so a new manager goes below those it uses and above those that use it.
  std::vector<Widget> parts;
  parts.push_back(Make<Debuger>());
  parts.push_back(Make<SceneLoadManager>());
  parts.push_back(Plain<Sounds>());
  parts.push_back(Make<DialogManager>());
  parts.push_back(Make<WebViewManager>());
  parts.push_back(Plain<CommonSpriteManager>());
  parts.push_back(Make<CommunicationLoading>());
  parts.push_back(Make<StoreSheetView>());
  parts.push_back(Plain<CommunicationManager>());
  parts.push_back(Plain<DovraDataManager>());
  parts.push_back(Plain<TimerManager>());
  parts.push_back(RequestManagers());
  parts.push_back(Plain<ReceiptDataManager>());
  parts.push_back(Make<AssetBundleManager>());
  parts.push_back(Plain<CacheManager>());
  parts.push_back(Plain<ResourceManager>());
  parts.push_back(Plain<TutorialManager>());

  // Comes after the managers, as its boot task uses SceneLoadManager to go on to the title.
  parts.push_back(Make<BaseScene>());
  return skin::Area(std::move(parts)).Fill();
}

}  // namespace

// The scenes have to be registered before the boot scene is loaded, since that one leads on to the
// title by name. The boot scene itself is not in the register; its finished node is handed over
// directly. The player mode is static and is set before there is a scene that could ask for it.
void Boot(World& world) {
  GlobalData::Load();
  RoomScene::PlayerMode = RoomScene::DataMode::Player;
  RegisterScenes(world);
  world.LoadScene("BaseScene", BootScene());
}

}  // namespace dovra
