/*
 * Describes a quest with its state, its dates as text and what it pays out. Fields exposes the raw
 * members to a visitor, AfterRead then tidies the dates, and the date getters parse that text on
 * demand. UpdateData takes over a whole record and runs the same tidying.
 */
#pragma once

#include <optional>
#include <string>

#include "core/const_setting.h"
#include "net/trn/item.h"
#include "net/trn/player.h"
#include "platform/date_time.h"

namespace dovra::trn {

struct QuestRewards {
  // Empty when no totals were given, which differs from a Money whose amounts are all 0.
  std::optional<Money> money;  // the new totals
  ItemData item_data;
  int add_map = 0;

  void Fields(auto& field) {
    field("money", money);
    field("item_data", item_data);
    field("add_map", add_map);
  }
};

// A date that the quest lacks is the empty text and the smallest date.
struct QuestData {
  int id = 0;
  int mst_quest_id = 0;
  ConstSetting::QuestStatus status{};
  std::string accept_date;
  std::string achievement_date;
  std::string limit_date;
  QuestRewards rewards;
  bool achievement_flg = false;
  bool new_flg = false;

  // Parsed anew at each call, so it follows the text without a second copy to keep in step.
  DateTime AcceptDate() const { return DateTime::ParseOrMin(accept_date); }
  DateTime AchievementDate() const { return DateTime::ParseOrMin(achievement_date); }
  DateTime LimitDate() const { return DateTime::ParseOrMin(limit_date); }
  std::string QuestKey() const { return MakeQuestKey(id, mst_quest_id); }
  static std::string MakeQuestKey(int q_id, int mst_id);
  void UpdateData(const QuestData& other);
  // Has to run after the members are filled through Fields, which does not call it.
  void AfterRead();

  void Fields(auto& field) {
    field("id", id);
    field("mst_quest_id", mst_quest_id);
    field("status", status);
    field("accept_date", accept_date);
    field("achievement_date", achievement_date);
    field("limit_date", limit_date);
    field("rewards", rewards);
    field("achievement_flg", achievement_flg);
    field("new_flg", new_flg);
  }
};

}  // namespace dovra::trn
