/*
 * Describes a place for outings: who may go, when it is open and the figures for each length of
 * outing. Rows are filled through Fields and indexed by id in MasterIndexBuilder::IndexMonsters.
 * The record only holds the limits; checking them is left to its users.
 */
#pragma once

#include <string>
#include <vector>

#include "content/master/mst_named_record.h"
#include "core/const_setting.h"
#include "platform/date_time.h"

namespace dovra {

// An outing is short, normal or long; the times are in minutes.
struct MstExplorationPlaceData : MstNamedRecord {
  int img_id = 0;
  ConstSetting::ExplorationType mst_exploration_type_id{};
  int rank_min = 0;
  int rank_max = 0;
  int search_min = 0;
  int search_max = 0;
  int short_stamina = 0;
  int short_time = 0;
  int short_zec = 0;
  int normal_stamina = 0;
  int normal_time = 0;
  int normal_zec = 0;
  int long_stamina = 0;
  int long_time = 0;
  int long_zec = 0;
  // The two daily fields differ in unit: 9 with a limit of 90 means from 9:00 to 10:30.
  int daily_start = 0;  // the hour at which it opens
  int daily_limit = 0;  // for how many minutes
  std::string start_date;
  std::string end_date;
  std::string description;
  int sort_id = 0;
  int mst_item_id = 0;  // an item that the player must hold
  int item_num = 0;
  std::vector<int> limit_species;  // those that may not go

  // Both dates are parsed from their text on each call, so keep the result when comparing many
  // times.
  DateTime StartDate() const { return DateTime::ParseOrMin(start_date); }
  DateTime PriodDate() const { return DateTime::ParseOrMin(end_date); }

  void Fields(auto& field) {
    // This Fields hides the inherited one, which has to be called or the base's fields would stay
    // unread.
    MstNamedRecord::Fields(field);
    field("img_id", img_id);
    field("mst_exploration_type_id", mst_exploration_type_id);
    field("rank_min", rank_min);
    field("rank_max", rank_max);
    field("search_min", search_min);
    field("search_max", search_max);
    field("short_stamina", short_stamina);
    field("short_time", short_time);
    field("short_zec", short_zec);
    field("normal_stamina", normal_stamina);
    field("normal_time", normal_time);
    field("normal_zec", normal_zec);
    field("long_stamina", long_stamina);
    field("long_time", long_time);
    field("long_zec", long_zec);
    field("daily_start", daily_start);
    field("daily_limit", daily_limit);
    field("start_date", start_date);
    field("end_date", end_date);
    field("description", description);
    field("sort_id", sort_id);
    field("mst_item_id", mst_item_id);
    field("item_num", item_num);
    field("limit_species", limit_species);
  }
};

}  // namespace dovra
