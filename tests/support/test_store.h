/*
 * Builds a world with a store and a timer manager, fills the store from one JSON response, and
 * lets a test move time forward by frames. The members are constructed first, from the device to
 * the timers, and only then does the constructor body perform the load. The time in the response
 * equals the start of the device's virtual clock, so the countdowns begin in step: the making ends
 * 3 seconds later and the exploration 5.
 */
#pragma once

#include <memory>
#include <stdexcept>

#include "core/game_clock.h"
#include "data/dovra_data_manager.h"
#include "data/timer_manager.h"
#include "engine/world.h"
#include "net/response/player.h"
#include "platform/json.h"
#include "support/test_device.h"
#include "support/test_master_data.h"

namespace dovra {

// A full load that fits kTestMasterJson and the test device's clock, 2024-06-10 12:00:00.
inline constexpr const char* kTestPlayerJson = R"({
"header": {"status": 0, "message": "", "time": "2024-06-10 12:00:00"},
"player_data": {"id": 77, "name": "ルナ", "max_map": 8, "max_summons": 10, "max_monsters": 50,
                "friend_num": 24},
"money": {"zec": 1000, "vel": 20, "vel_free": 5, "maou_point": 7},
"comment_data": [{"id": 8, "type": 1, "comment": "ようこそ"}, {"id": 9, "type": 2, "comment": "やあ"}],
"monster_data": [
  {"user_monster_id": 1, "name": "ポチ", "species_id": 1, "rank": 2, "summon": true,
   "satiety": 10, "satiety_update_time": "2024-06-10 12:00:00",
   "stamina": 5, "max_stamina": 50, "stamina_update_time": "2024-06-10 12:00:00",
   "mood": 7, "mood_update_time": "2024-06-10 12:00:00"},
  {"user_monster_id": 2, "name": "タマ", "species_id": 1, "rank": 3, "summon": true,
   "encroachment": true, "injury_mode": 1},
  {"user_monster_id": 3, "name": "クロ", "species_id": 2, "rank": 4, "injury_mode": 1,
   "action_status": 1}],
"exploration_data": [{"id": 40, "user_monster_id": 3, "end_date": "2024-06-10 12:00:05", "place_id": 1}],
"item_data": {
  "stackItemData": [{"mst_item_id": 2, "num": 1}, {"mst_item_id": 1, "num": 3},
                    {"mst_item_id": 3, "num": 2}, {"mst_item_id": 11, "num": 1}],
  "furnitureItemData": [
    {"id": 103, "mst_furniture_item_id": 1, "placement": {"room_id": 0}},
    {"id": 100, "mst_furniture_item_id": 1,
     "placement": {"room_id": 1, "position": {"x": 2, "y": 3}, "direction": 1}},
    {"id": 102, "mst_furniture_item_id": 1},
    {"id": 104, "mst_furniture_item_id": 1, "level": 2},
    {"id": 105, "mst_furniture_item_id": 50, "placement": {"room_id": 1}}]},
"room_data": [{"id": 1, "position": {"x": 4, "y": 4, "z": 0}}],
"room_function_data": [
  {"mst_room_function_id": 1, "base_value": 4000, "furniture_value": 1000},
  {"mst_room_function_id": 2, "base_value": 30000},
  {"mst_room_function_id": 3, "base_value": 10000},
  {"mst_room_function_id": 4, "base_value": 2500},
  {"mst_room_function_id": 5, "base_value": 30.9},
  {"mst_room_function_id": 6, "base_value": 100, "add_value": 2.9},
  {"mst_room_function_id": 7, "add_value": 5.5, "add_limit_date": "2024-06-10 13:00:00"}],
"making_data": [{"id": 60, "making_type": 1, "end_date": "2024-06-10 12:00:03"}],
"friend_request_count": 1, "post_receipt_count": 2, "quest_complete_count": 3,
"setting_data": {"medical_expense_zec": 100, "max_parallel_make_num": 3},
"user_setting_data": {"search_flg": true, "visit_flg": false}
})";

// A world with the store and the countdowns, after the full load of kTestPlayerJson.
struct TestStore {
  // The body runs after the member initializers, so both managers are already in the world when
  // the load arrives.
  TestStore() {
    // The game clock is shared by the tests of a process. It is reset before the load, since the
    // load brings the server's time with it and a reset afterwards would throw that away.
    GameClock::Reset();
    if (!store.SetUserData(FullLoad(), true)) throw std::logic_error("the test player is faulty");
  }

  // Static and parsed anew on each call, so a test can take a response, change some fields and
  // pass it to the store without touching what other calls return.
  static response::AllDataResponse FullLoad() {
    return ReadJson<response::AllDataResponse>(kTestPlayerJson);
  }

  // Runs the frames of that time, with the device's clock.
  void RunSeconds(double seconds) {
    // A fraction of a frame counts as a whole one: at 30 frames a second, 0.11 seconds is 3.3
    // frames and the loop runs 4.
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      // The device's time moves before the world steps, so that what runs in this frame already
      // sees the new time.
      device.device.Tick(DeltaTime());
      world.Step();
    }
  }

  // Declaration order matters here: the device comes first because platform::device() works only
  // while it lives, and it is destroyed last, after the world and the master data.
  TestDevice device;
  TestMasterData master_data;
  World world;
  // A reference into the world, so it is valid only as long as the world above it; the two
  // managers below hang on this node.
  Node& managers = world.LoadScene("Managers", std::make_unique<Node>());
  DovraDataManager& store = managers.Add<DovraDataManager>();
  TimerManager& timers = managers.Add<TimerManager>();
};

}  // namespace dovra
