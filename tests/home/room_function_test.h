#pragma once

#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/resource_manager.h"
#include "data/request_test.h"
#include "data/timer_manager.h"
#include "home/room_function/function_view.h"
#include "home/room_function/room_function_info_view.h"
#include "home/room_function/room_function_list_view.h"
#include "net/response/player.h"
#include "platform/json.h"
#include "skin/kit.h"

namespace dovra {

// Boost items of every kind and the furniture that gives the functions. Item 301 heals stamina for
// a day, 302 lightens the mood for 90 minutes, 304 adds item capacity for 1500 minutes, 305
// activates the breaker and 306 boosts the monster capacity; 399 has two effects of 300.
inline constexpr char kRoomFunctionMasterJson[] = R"({
"itemData": [
  {"id": 301, "name": "やすらぎのお香", "description": "スタミナがよく回復する。", "mst_item_effect_group_id": 301},
  {"id": 302, "name": "ごきげんキャンドル", "mst_item_effect_group_id": 302},
  {"id": 304, "name": "ひろがる魔法の袋", "mst_item_effect_group_id": 304},
  {"id": 305, "name": "起動の魔石", "mst_item_effect_group_id": 305},
  {"id": 306, "name": "魔力の結晶", "mst_item_effect_group_id": 306},
  {"id": 399, "name": "ふしぎなお香", "mst_item_effect_group_id": 399}],
"itemEffectData": [
  {"id": 1, "group_id": 301, "value": 1440, "mst_item_function_id": 300},
  {"id": 2, "group_id": 302, "value": 90, "mst_item_function_id": 301},
  {"id": 3, "group_id": 304, "value": 1500, "mst_item_function_id": 304},
  {"id": 4, "group_id": 305, "value": 60, "mst_item_function_id": 305},
  {"id": 5, "group_id": 306, "value": 120, "mst_item_function_id": 306},
  {"id": 6, "group_id": 399, "value": 10, "mst_item_function_id": 300},
  {"id": 7, "group_id": 399, "value": 20, "mst_item_function_id": 300}],
"itemFunctionData": [{"id": 300}, {"id": 301}, {"id": 304}, {"id": 305}, {"id": 306}],
"furnitureItemData": [
  {"id": 40002, "name": "魔力ブレーカー", "mst_furniture_subcategory_id": 1,
   "mst_furniture_effect_group_id": 2, "description": "魔石の力を家じゅうに送る装置。"},
  {"id": 40003, "name": "わらのベッド", "mst_furniture_subcategory_id": 3}],
"furnitureEffectData": [
  {"id": 1, "group_id": 2, "level": 0, "value": 0, "mst_furniture_function_id": 6},
  {"id": 2, "group_id": 2, "level": 1, "value": 2, "mst_furniture_function_id": 6}],
"roomFunctionData": [{"id": 1, "name": "スタミナ回復"}, {"id": 2, "name": "ごきげん低下"},
  {"id": 3, "name": "満腹度低下"}, {"id": 4, "name": "ごきげん回復"}, {"id": 5, "name": "アイテム所持数"},
  {"id": 6, "name": "魔力拡張"}, {"id": 7, "name": "魔力ブースト"}]
})";

// A knight of the third rank with two rooms and 24 friends, whose item capacity and monster
// capacity are boosted for an hour. The breaker is piece 200, the bed 201,
// and 202 a piece that the master data lacks.
inline constexpr char kRoomFunctionPlayerJson[] = R"({
"header": {"status": 0, "time": "2024-06-10 12:00:00"},
"player_data": {"id": 77, "name": "ルナ", "max_map": 8, "knighthood": 2, "friend_num": 24},
"money": {"zec": 1000}, "comment_data": [], "monster_data": [], "exploration_data": [],
"making_data": [], "setting_data": {}, "user_setting_data": {},
"item_data": {
  "stackItemData": [{"mst_item_id": 301, "num": 3}, {"mst_item_id": 302, "num": 1},
                    {"mst_item_id": 304, "num": 2}, {"mst_item_id": 305, "num": 1},
                    {"mst_item_id": 306, "num": 4}, {"mst_item_id": 399, "num": 1}],
  "furnitureItemData": [
    {"id": 200, "mst_furniture_item_id": 40002, "placement": {"room_id": 1}},
    {"id": 201, "mst_furniture_item_id": 40003, "level": 2, "placement": {"room_id": 1}},
    {"id": 202, "mst_furniture_item_id": 49999, "placement": {"room_id": 2}}]},
"room_data": [{"id": 1, "position": {"x": 4, "y": 4, "z": 0}}, {"id": 2, "position": {"x": 4, "y": 4, "z": 1}}],
"room_function_data": [
  {"mst_room_function_id": 1, "base_value": 1000, "furniture_item_id": 201, "furniture_value": 250},
  {"mst_room_function_id": 2, "base_value": 3000, "furniture_item_id": 201, "furniture_value": 1000},
  {"mst_room_function_id": 3, "base_value": 10000},
  {"mst_room_function_id": 4, "base_value": 2500, "furniture_item_id": 202},
  {"mst_room_function_id": 5, "base_value": 30, "furniture_item_id": 404, "furniture_value": 20,
   "add_value": 10, "add_limit_date": "2024-06-10 13:00:00"},
  {"mst_room_function_id": 6, "furniture_item_id": 200, "add_value": 2},
  {"mst_room_function_id": 7, "add_value": 5, "add_limit_date": "2024-06-10 13:00:00"}]
})";

// The room-function tab on a panel of its own, as the nest panel holds it, showing the list.
class RoomFunctionTest : public RequestTest {
 protected:
  RoomFunctionTest() {
    EXPECT_TRUE(MasterData::Load(kRoomFunctionMasterJson));
    LoadHouse(kRoomFunctionPlayerJson);
    using namespace skin;
    Load(Area(Make<AssetBundleManager>().With<CacheManager>().With<ResourceManager>()), "Content");
    Load(Screen(Layer::Screen,
                Panel(Area(Make<FunctionView>().Into(view_)).Size(940, 470)).At(kCenter),
                Area().Into(tabs_), Area().Into(back_)),
         "Panel");
    view_->SetPanelParts(tabs_, back_);
    view_->SetView();
    Step();
  }

  void LoadHouse(const std::string& json) {
    TimerManager::instance()->ResetTimerData();
    ASSERT_TRUE(store().SetUserData(ReadJson<response::AllDataResponse>(json), true));
    TimerManager::instance()->InitTimerData();
  }

  RoomFunctionInfoView& info() const { return *view_->infoView(); }
  // Taps the list's cell of the function with that name.
  void Open(const std::string& name) {
    Tap(name);
    Step();
  }

  Ref<FunctionView> view_;
  Ref<Node> tabs_, back_;
};

}  // namespace dovra
