/*
 * Describes the two kinds of timed work a player can have running, workshop jobs and explorations.
 * The end is stored as the server's text and turned into a time on request.
 */
#pragma once

#include <string>

#include "core/const_setting.h"
#include "platform/date_time.h"

namespace dovra::trn {

// A running workshop job.
struct MakingData {
  int id = 0;
  // The braces give the enum its zero value; without them it would start indeterminate.
  ConstSetting::RecipeType making_type{};
  int recipe_mst_item_id = 0;
  int target_recipe_id = 0;
  int support_mst_item_id = 0;
  std::string end_date;

  // Parses at each call and keeps nothing, so it follows any change of end_date; in a loop, hold
  // on to the result.
  DateTime EndDate() const { return DateTime::ParseOrMin(end_date); }

  void Fields(auto& field) {
    field("id", id);
    field("making_type", making_type);
    field("recipe_mst_item_id", recipe_mst_item_id);
    field("target_recipe_id", target_recipe_id);
    field("support_mst_item_id", support_mst_item_id);
    field("end_date", end_date);
  }
};

// A running exploration.
struct ExplorationData {
  int id = 0;
  int user_monster_id = 0;
  std::string end_date;
  int place_id = 0;
  int type_id = 0;

  DateTime EndDate() const { return DateTime::ParseOrMin(end_date); }

  void Fields(auto& field) {
    field("id", id);
    field("user_monster_id", user_monster_id);
    field("end_date", end_date);
    field("place_id", place_id);
    field("type_id", type_id);
  }
};

}  // namespace dovra::trn
