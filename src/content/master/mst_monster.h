/*
 * Holds the monster records that are read from the master data: species, genera, attributes with
 * their skills, and experience by level.
 */
#pragma once

#include <string>
#include <vector>

#include "content/master/mst_named_record.h"

namespace dovra {

struct MstMonsterSpeciesData : MstNamedRecord {
  int genus_id = 0;
  std::string description;

  void Fields(auto& field) {
    MstNamedRecord::Fields(field);
    field("genus_id", genus_id);
    field("description", description);
  }
};

struct MstMonsterGenusData : MstNamedRecord {};
struct MstMonsterBattleSkillData : MstNamedRecord {};
struct MstMonsterExplorationSkillData : MstNamedRecord {};

struct MstMonsterAttributeData : MstNamedRecord {
  // The skills are read as part of their attribute and have no table or index of their own.
  std::vector<MstMonsterBattleSkillData> battle_skills;
  std::vector<MstMonsterExplorationSkillData> explored_skills;

  void Fields(auto& field) {
    MstNamedRecord::Fields(field);
    field("battle_skills", battle_skills);
    field("explored_skills", explored_skills);
  }
};

// Indexed by group and level, and of the row only `value` is kept.
struct MstExperienceData {
  int id = 0;
  int group_id = 0;
  int level = 0;
  int value = 0;

  void Fields(auto& field) {
    field("id", id);
    field("group_id", group_id);
    field("level", level);
    field("value", value);
  }
};

}  // namespace dovra
