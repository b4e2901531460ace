/*
 * Carries the featured shop entries and the player's purchase counts, together in one record. The
 * item type is stored as it was sent, and itemType() reduces it to one of two kinds through
 * ShopItemType.
 */
#pragma once

#include <string>

#include "core/const_setting.h"
#include "net/records.h"
#include "platform/date_time.h"

namespace dovra::trn {

// A shop entry that does not sell furniture sells a stack item.
constexpr ConstSetting::ItemType ShopItemType(ConstSetting::ItemType sent) {
  // Furniture comes back unchanged and every other value becomes Stack, so a caller has just two
  // cases to handle.
  return sent == ConstSetting::ItemType::Furniture ? sent : ConstSetting::ItemType::Stack;
}

// A featured shop entry.
struct PickupData {
  int shop_id = 0;
  ConstSetting::ItemType item_type{};
  int sort = 0;
  bool featured_flg = false;
  bool event_flg = false;
  bool maintenance_flg = false;
  std::string period_time;

  // Compare entries through this getter, since the raw member may hold a type that ShopItemType
  // would turn into Stack.
  ConstSetting::ItemType itemType() const { return ShopItemType(item_type); }
  DateTime PeriodTime() const { return DateTime::ParseOrMin(period_time); }

  void Fields(auto& field) {
    field("shop_id", shop_id);
    field("item_type", item_type);
    field("sort", sort);
    field("featured_flg", featured_flg);
    field("event_flg", event_flg);
    field("maintenance_flg", maintenance_flg);
    field("period_time", period_time);
  }
};

// How often the player has bought a shop entry.
struct LimitData {
  // Read it together with itemType(), as in the featured entries, where an id also comes with a
  // type.
  int mst_shop_id = 0;
  ConstSetting::ItemType item_type{};
  int total_num = 0;
  int daily_num = 0;

  ConstSetting::ItemType itemType() const { return ShopItemType(item_type); }

  void Fields(auto& field) {
    field("mst_shop_id", mst_shop_id);
    field("item_type", item_type);
    field("total_num", total_num);
    field("daily_num", daily_num);
  }
};

struct ShopData {
  Records<PickupData> pickup_data;
  Records<LimitData> limit_data;

  void Fields(auto& field) {
    field("pickup_data", pickup_data);
    field("limit_data", limit_data);
  }
};

}  // namespace dovra::trn
