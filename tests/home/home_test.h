/*
 * Starts the game as a seeded player and plays the start script, so that a test begins on the home
 * screen. The static helpers look up the room and its screen anew on each call, so they hold no
 * reference to a scene that a reload has replaced. Visit swaps the store's data for another house
 * and then reloads, since the scene has to come up with the new data and mode.
 */
#pragma once

#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/button.h"
#include "home/main/main_scene.h"
#include "net/response/social.h"
#include "room/room_scene.h"
#include "room/scene_touch_manager.h"
#include "support/game_test.h"

namespace dovra {

// A player who has just come home.
class HomeTest : public GameTest {
 protected:
  explicit HomeTest(sandbox::Preset player = sandbox::Preset::kSettled) : GameTest(player) {
    Play("include steps/start.drive");
    Screen("MainScene");
  }

  static DovraDataManager& store() { return *DovraDataManager::instance(); }
  static RoomScene& room() { return *RoomScene::instance(); }
  static RoomHomeScreen& home() { return *room().touch().mainScene(); }
  static Node& Named(std::string_view name) { return *home().node().Find(name); }
  static bool Visible(std::string_view name) { return Named(name).active_in_hierarchy(); }

  // By its place in the room's list.
  static Ref<MonsterObject> Monster(int index) { return room().monsterObjects().at(index); }
  // A reference to the record behind the monster, not a copy, so a write through it changes that
  // record itself.
  static trn::MonsterData& Record(int index) {
    return *Monster(index)->MonsterViewData()->UserMonsterData();
  }

  // These two let no frame pass, and do not depend on who stands in front of whom.
  static void Select(int index) {
    room().SetCurrentMonsterObject(Monster(index));
    Monster(index)->OnClick_RoomObject();
    home().OpemMonsterMenu(Monster(index));
  }
  // Fires the handler directly, so a button that is covered or out of view is pressed as well.
  static void Click(std::string_view button) { Named(button).Get<ui::Button>()->on_click.Fire(); }

  // Shows a copy of the player's own house as somebody else's.
  void Visit(RoomScene::DataMode mode, const std::string& comment = "") {
    // Makes a new record for each one held, so that the visited house shares none with the maps it
    // is copied from.
    const auto copy = []<class T>(const RecordMap<T>& held) {
      Records<T> records;
      for (const auto& [id, record] : held) records.push_back(std::make_shared<T>(*record));
      return records;
    };
    response::FriendSelect house;
    house.player_data = *store().GetPlayerData();
    house.player_data->name = "おとなりさん";
    house.comment_data = {
        std::make_shared<trn::CommentData>(1, ConstSetting::CommentType::Visit, comment)};
    house.monster_data = copy(store().GetMonsters());
    house.item_data.emplace().furnitureItemData = copy(store().GetFurnituresData());
    house.room_data = copy(store().GetRoomsData());
    house.room_function_data = copy(store().GetRoomFunctions());
    // A failure here leaves only Visit, before the mode is set and the scene reloaded; the calling
    // test goes on.
    ASSERT_TRUE(store().SetUserData(house));
    RoomScene::PlayerMode = mode;
    Reload();
  }

  void Reload() {
    SceneLoadManager::ReloadScene("MainScene");
    // The scene left and the scene loaded have the same name, so a step passes before that name is
    // looked for.
    Step();
    Screen("MainScene");
  }
};

}  // namespace dovra
