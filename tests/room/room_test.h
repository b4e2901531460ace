#pragma once

#include <gmock/gmock.h>

#include "core/game_clock.h"
#include "data/dovra_data_manager.h"
#include "engine/animation/animator.h"
#include "net/response/player.h"
#include "room/furniture/furniture_manager.h"
#include "room/room_manager.h"
#include "room/room_scene.h"
#include "room/room_view_data.h"
#include "room/scene_camera_manager.h"
#include "room/scene_touch_manager.h"
#include "support/content_test.h"
#include "support/test_store.h"

namespace dovra {

// Pieces of the sample content.
inline constexpr int kCandle = 40001;  // 1 x 1
inline constexpr int kBreaker = 40002;
inline constexpr int kPost = 40003;
inline constexpr int kBed = 40004;  // 3 x 2
inline constexpr int kChest = 40005;
inline constexpr int kTable = 40006;  // 2 x 2
inline constexpr int kSofa = 40008;   // 1 x 2, with a back view
inline constexpr int kShelf = 40009;  // 1 x 2 x 3
inline constexpr int kCauldron = 40010;
inline constexpr int kRug = 40012;     // 4 x 4, flat
inline constexpr int kWindow = 40013;  // on a wall
inline constexpr int kGate = 40015;
inline constexpr int kBench = 40017;  // two parts, four views

// Stands in for the home screen, and notes what the room asks of it.
struct FakeHome : RoomHomeScreen {
  void Start() override { StartTask(Prepare()); }
  Task Prepare() {
    const Ref<RoomScene> room = SceneLoadManager::RoomSceneReference();
    room->touch().SetMainScene(this);
    if (!room->isInit()) co_await room->Initialization();
    room->ResetView();
    SceneLoadManager::CompleteChangeScene();
  }

  void OpemMonsterMenu(Ref<MonsterObject> monster) override {
    calls.push_back("open " + std::to_string(monster->UserMonsterID()));
  }
  void CloseMonsterMenu() override { calls.push_back("close"); }
  void OnClick_OpenRoomFunctionPanel() override { calls.push_back("functions"); }
  void OnClick_OpenPostFunctionPanel() override { calls.push_back("post"); }

  std::vector<std::string> calls;
};

// The room over the sample content. A test describes a house, which begins as one empty room with
// the id 1, and then enters it.
class RoomTest : public ContentTest {
 protected:
  RoomTest() {
    GameClock::Reset();
    DownloadContent();
    world_.RegisterScene("RoomScene", [] { return std::unique_ptr<Node>(Make<RoomScene>()); });
    world_.RegisterScene("MainScene",
                         [] { return std::unique_ptr<Node>(Widget().With<FakeHome>()); });
    house_.player_data->max_map = 100;
    house_.monster_data->clear();
    house_.exploration_data->clear();
    house_.item_data->furnitureItemData.clear();
    house_.room_data->clear();
    house_.room_function_data->clear();
    house_.post_receipt_count = 0;
    AddRoom({0, 0, 0});
  }
  ~RoomTest() override { RoomScene::PlayerMode = RoomScene::DataMode::Player; }

  // Rooms, monsters and pieces each get the ids 1, 2, 3…
  trn::RoomData& AddRoom(Vec3 position) {
    return Append(*house_.room_data, &trn::RoomData::id, {.position = position});
  }
  trn::MonsterData& AddMonster(int species_id = 1) {
    trn::MonsterData monster;
    monster.species_id = species_id;
    monster.rank = 1;
    monster.summon = true;
    monster.satiety = monster.mood = 50;
    return Append(*house_.monster_data, &trn::MonsterData::user_monster_id, monster);
  }
  trn::FurnitureItemData& Put(int mst_id, float x, float y, int direction = 0, int room_id = 1) {
    return Append(house_.item_data->furnitureItemData, &trn::FurnitureItemData::id,
                  {.mst_furniture_item_id = mst_id, .placement = {room_id, {x, y}, direction}});
  }
  void Store(int mst_id) { Put(mst_id, 0, 0, 0, /*room_id=*/0); }
  // Cauldrons on every cell for which `is_free` is false.
  void FillFloor(auto is_free) {
    for (int y = 0; y < 9; ++y) {
      for (int x = 0; x < 9; ++x) {
        if (!is_free(x, y)) Put(kCauldron, x, y);
      }
    }
  }

  void Enter() {
    ASSERT_TRUE(store_->SetUserData(house_, true));
    SceneLoadManager::ReloadScene("MainScene");
    Step();
    WaitForScreen("MainScene");
  }

  RoomScene& room() { return *RoomScene::instance(); }
  RoomManager& rooms() { return *RoomManager::instance(); }
  FurnitureManager& furniture() { return *FurnitureManager::instance(); }
  std::vector<std::string> HomeCalls() { return std::exchange(world_.Find<FakeHome>()->calls, {}); }
  MonsterObject& Monster(int id) { return *room().FindMonsterObject(id); }
  Ref<FurnitureObject> Piece(int id) {
    for (const Ref<FurnitureObject>& piece : room().furnitureObjects()) {
      if (piece->ViewData()->UserFurnitureItemID == id) return piece;
    }
    return nullptr;
  }
  // What the object's first drawing plays.
  static std::string Clip(const Component& object) {
    return std::string(object.node().GetInChildren<Animator>()->sequence_name());
  }
  // A point of the grid as a target for the pilot.
  std::string At(Vec3 grid_point) {
    const Vec2 point = room().iso_world().CanvasPointOf(grid_point);
    return std::to_string(point.x - platform::kCanvasRect.min.x) + "," +
           std::to_string(platform::kCanvasRect.max.y - point.y);
  }
  // The blocked cells of the floor, as "x,y".
  std::vector<std::string> Blocked(int room_id = 0) {
    std::vector<std::string> cells;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (!rooms().GetPosNode(x, y, 0, room_id)->invasion) continue;
        cells.push_back(std::to_string(x) + "," + std::to_string(y));
      }
    }
    return cells;
  }

  response::AllDataResponse house_ = TestStore::FullLoad();
  Ref<DovraDataManager> store_ = Spawn<DovraDataManager>();

 private:
  template <class T>
  static T& Append(Records<T>& records, int T::* id, T record) {
    record.*id = static_cast<int>(records.size()) + 1;
    return *records.emplace_back(std::make_shared<T>(std::move(record)));
  }
};

using testing::ElementsAre;
using testing::IsEmpty;

}  // namespace dovra
