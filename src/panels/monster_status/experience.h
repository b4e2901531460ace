#pragma once

#include <optional>

#include "platform/ordered_map.h"

namespace dovra {

struct MstItemData;

// A group of the experience table: level to the total experience at which that level begins.
using ExperienceTable = OrderedMap<int, int>;

// Null when the monster's group is missing.
const ExperienceTable* FindExperienceTable(int mst_experience_group_id);

struct ExperienceGauge {
  float fill = 0;   // 0 to 1
  int to_next = 0;  // the experience still needed for the next level
};

// From the start of the level to the next. At the last level there is no next one: the gauge is
// full and nothing more is needed.
ExperienceGauge LevelGauge(const ExperienceTable& table, int lv, int max_lv, int exp);

struct ExperiencePreview {
  int level = 0;  // the level that the total reaches
  ExperienceGauge gauge;
  long long room = 0;  // what may still be given before the top of the table
};

// What a total of `exp` would make of a monster. Null when the table lacks the entries it needs.
std::optional<ExperiencePreview> PreviewExperience(const ExperienceTable& table, int max_lv,
                                                   long long exp);

// The experience that one of the item gives a monster of that magic colour: all of it when the
// item is for that colour or any, else 80 %. Null unless the item has exactly one experience effect
// and one colour effect.
std::optional<int> ExperienceFromItem(const MstItemData& item, int symbol);

}  // namespace dovra
