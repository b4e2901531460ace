/*
 * Rows of the quest tables: the quests, their rewards and their goals. A quest holds only group
 * ids for goals and rewards, and those rows carry a group id of their own. Fields hands a visitor
 * each column's name with the member that belongs to it; AfterRead must follow it, as it tidies
 * the dates that were filled in.
 */
#pragma once

#include <string>

#include "content/master/mst_named_record.h"
#include "core/const_setting.h"
#include "net/empty_date.h"
#include "platform/date_time.h"

namespace dovra {

struct MstQuestData : MstNamedRecord {
  std::string view_id;  // the label before the name
  ConstSetting::QuestType type{};
  int category = 0;  // its mission type
  int mst_quest_mission_value_group_id = 0;
  int mst_quest_rewards_group_id = 0;
  std::string description;
  std::string start_date;
  std::string priod_date;  // empty for a quest without an end

  // Both dates are parsed anew at each call. A quest without an end gives the minimum date here,
  // so test priod_date for empty before comparing.
  DateTime StartDate() const { return DateTime::ParseOrMin(start_date); }
  DateTime PriodDate() const { return DateTime::ParseOrMin(priod_date); }

  void AfterRead() {
    ClearEmptyDate(start_date);
    ClearEmptyDate(priod_date);
  }

  void Fields(auto& field) {
    // This Fields hides the base's, so without the call id and name would be left out.
    MstNamedRecord::Fields(field);
    field("view_id", view_id);
    field("type", type);
    field("category", category);
    field("mst_quest_mission_value_group_id", mst_quest_mission_value_group_id);
    field("mst_quest_rewards_group_id", mst_quest_rewards_group_id);
    field("description", description);
    field("start_date", start_date);
    field("priod_date", priod_date);
  }
};

struct MstQuestRewardsData {
  int id = 0;
  int group_id = 0;
  ConstSetting::QuestRewardsType type{};
  int target_id = 0;
  int amount = 0;

  void Fields(auto& field) {
    field("id", id);
    field("group_id", group_id);
    field("type", type);
    field("target_id", target_id);
    field("amount", amount);
  }
};

// Its name is a format: {0} takes a goal's `targetId` and {1} its `value`.
struct MstQuestMissionTypeData : MstNamedRecord {};

// One goal of a quest.
struct MstQuestMissionValueData {
  int id = 0;
  int groupId = 0;
  int targetId = 0;
  int value = 0;

  void Fields(auto& field) {
    field("id", id);
    field("groupId", groupId);
    field("targetId", targetId);
    field("value", value);
  }
};

}  // namespace dovra
