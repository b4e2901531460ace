/*
 * Describes gachas, their prizes, their rates and the result of a draw. A GachaData holds the ways
 * to play and the box prizes; rates and a line-up come in a separate GachaRateData, whose
 * AfterRead must run before the rates can be looked up by rarity. A result reuses the item and
 * monster records of the player's own data.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/const_setting.h"
#include "net/records.h"
#include "net/trn/item.h"
#include "net/trn/monster.h"
#include "platform/date_time.h"
#include "platform/ordered_map.h"

namespace dovra::trn {

// One way to play a gacha.
struct GachaPlayData {
  int mst_gacha_id = 0;
  // The braces start the enum at its zero value rather than an indeterminate one.
  ConstSetting::GachaPlayType type{};
  int mst_item_id = 0;
  int use_value = 0;
  int play_count = 0;

  void Fields(auto& field) {
    field("mst_gacha_id", mst_gacha_id);
    field("type", type);
    field("mst_item_id", mst_item_id);
    field("use_value", use_value);
    field("play_count", play_count);
  }
};

// One prize. Its rarity may be an item's, so content/master/prize_rarity.h looks it up.
struct GachaLineUpData {
  int id = 0;
  // Tells what kind of prize this is; the monster and item fields below exist in all prizes,
  // whichever kind it is.
  ConstSetting::GachaLineUpType type{};
  int monster_rarity = 0;
  int monster_collection_id = 0;
  int monster_species_id = 0;
  int item_id = 0;
  int item_level = 0;
  int num = 0;

  void Fields(auto& field) {
    field("id", id);
    field("type", type);
    field("monster_rarity", monster_rarity);
    field("monster_collection_id", monster_collection_id);
    field("monster_species_id", monster_species_id);
    field("item_id", item_id);
    field("item_level", item_level);
    field("num", num);
  }
};

// A prize with a stock. It extends the plain prize, so code that takes a GachaLineUpData takes
// this too.
struct BoxGachaLineUpData : GachaLineUpData {
  int stock_num = 0;
  int max_num = 0;

  void Fields(auto& field) {
    // The base's Fields is hidden by this one, so the shared prize fields are visited only through
    // this call.
    GachaLineUpData::Fields(field);
    field("stock_num", stock_num);
    field("max_num", max_num);
  }
};

struct GachaData {
  int mst_gacha_group_id = 0;
  ConstSetting::GachaType type{};
  // The trn:: is needed: inside this struct the bare name GachaPlayData is the method below, not
  // the type.
  std::vector<trn::GachaPlayData> gacha_play_data;
  // Belongs to the held record: UpdateData keeps the old value whatever the newer record says.
  bool line_up_flg = false;
  std::string start_time;
  std::string end_time;  // empty for a gacha without an end
  Records<BoxGachaLineUpData> box_gacha_line_up;

  DateTime StartTime() const { return DateTime::ParseOrMin(start_time); }
  // Check end_time for being empty first, since a gacha without an end has no text to parse.
  DateTime EndTime() const { return DateTime::ParseOrMin(end_time); }
  // The ways to play of one type, in the server's order.
  std::vector<trn::GachaPlayData> GachaPlayData(ConstSetting::GachaPlayType play_type) const;
  // Takes everything but `line_up_flg`.
  void UpdateData(const GachaData& other);

  void Fields(auto& field) {
    field("mst_gacha_group_id", mst_gacha_group_id);
    field("type", type);
    field("gacha_play_data", gacha_play_data);
    field("line_up_flg", line_up_flg);
    field("start_time", start_time);
    field("end_time", end_time);
    field("box_gacha_line_up", box_gacha_line_up);
  }
};

struct GachaRate {
  int rarity = 0;
  int rate = 0;

  void Fields(auto& field) {
    field("rarity", rarity);
    field("rate", rate);
  }
};

struct GachaRateData {
  std::vector<GachaRate> gacha_rate;  // moved into GachaRateList once read
  // Stays a list after reading, unlike gacha_rate, which AfterRead empties.
  Records<GachaLineUpData> gacha_line_up;

  // The rates by rarity.
  const OrderedMap<int, int>& GachaRateList() const { return rates_; }
  // Fills the map from the list. With rarity 3 listed at rate 10 and again at 20, the map keeps 10
  // and no error is raised, in contrast to the monster collection.
  void AfterRead();

  void Fields(auto& field) {
    field("gacha_rate", gacha_rate);
    field("gacha_line_up", gacha_line_up);
  }

 private:
  // Derived from gacha_rate, so it has no entry in Fields and is empty until AfterRead.
  OrderedMap<int, int> rates_;
};

// The prize of one draw.
struct GachaResultData {
  int id = 0;
  // Both parts are optional and independent, so check each one; nothing here says that exactly one
  // is set.
  std::optional<ItemData> item_data;
  std::optional<Records<MonsterData>> monster_data;

  void Fields(auto& field) {
    field("id", id);
    field("item_data", item_data);
    field("monster_data", monster_data);
  }
};

}  // namespace dovra::trn
