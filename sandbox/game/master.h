#pragma once

#include <string>
#include <vector>

#include "sandbox/game/date.h"

namespace sandbox {

enum class ItemFunction {
  kSatiety = 100,
  kMood = 101,
  kStamina = 102,
  kReincarnationChance = 400,
  kSummonMonster = 604,
};
enum class QuestType { kNormal, kDaily, kWeekly, kLimited };
enum class RewardType { kStackItem = 1, kFurniture, kZec, kMaouPoint, kFreeVel, kCapacity };

// What a quest counts: the rows of questMissionTypeData.
enum class Mission { kSummon = 1, kMeal, kExplore, kMake, kPlaceFurniture, kPlay, kDuty, kCard };

struct MstItem {
  int id = 0;
  int rarity = 0;
  int subcategory = 0;
  int effect_group = 0;

  void Fields(auto& field) {
    field("id", id);
    field("rarity", rarity);
    field("mst_item_subcategory_id", subcategory);
    field("mst_item_effect_group_id", effect_group);
  }
};

struct MstItemEffect {
  int group_id = 0;
  int value = 0;
  ItemFunction function = {};

  void Fields(auto& field) {
    field("group_id", group_id);
    field("value", value);
    field("mst_item_function_id", function);
  }
};

struct MstFurniture {
  int id = 0;
  int effect_group = 0;

  void Fields(auto& field) {
    field("id", id);
    field("mst_furniture_effect_group_id", effect_group);
  }
};

struct MstFurnitureEffect {
  int group_id = 0;
  int level = 0;
  int value = 0;
  int function = 0;

  void Fields(auto& field) {
    field("group_id", group_id);
    field("level", level);
    field("value", value);
    field("mst_furniture_function_id", function);
  }
};

struct MstSpecies {
  int id = 0;
  std::string name;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
  }
};

struct MstStyle {
  int id = 0;

  void Fields(auto& field) { field("id", id); }
};

struct MstQuest {
  int id = 0;
  QuestType type = {};
  Mission mission = {};
  int goal_group = 0;
  int reward_group = 0;
  Date start_date;
  Date end_date;

  void Fields(auto& field) {
    field("id", id);
    field("type", type);
    field("category", mission);
    field("mst_quest_mission_value_group_id", goal_group);
    field("mst_quest_rewards_group_id", reward_group);
    field("start_date", start_date);
    field("priod_date", end_date);
  }
};

struct MstQuestGoal {
  int group_id = 0;
  int value = 0;

  void Fields(auto& field) {
    field("groupId", group_id);
    field("value", value);
  }
};

struct MstQuestReward {
  int group_id = 0;
  RewardType type = {};
  int target_id = 0;
  int amount = 0;

  void Fields(auto& field) {
    field("group_id", group_id);
    field("type", type);
    field("target_id", target_id);
    field("amount", amount);
  }
};

// The columns of the master tables that the server's rules read.
struct Master {
  std::vector<MstItem> items;
  std::vector<MstItemEffect> item_effects;
  std::vector<MstFurniture> furniture;
  std::vector<MstFurnitureEffect> furniture_effects;
  std::vector<MstSpecies> species;
  std::vector<MstStyle> styles;
  std::vector<MstQuest> quests;
  std::vector<MstQuestGoal> quest_goals;
  std::vector<MstQuestReward> quest_rewards;

  // 0 when the item has no such effect.
  int Effect(const MstItem& item, ItemFunction function) const;

  void Fields(auto& field) {
    field("itemData", items);
    field("itemEffectData", item_effects);
    field("furnitureItemData", furniture);
    field("furnitureEffectData", furniture_effects);
    field("monsterSpeciesData", species);
    field("styleData", styles);
    field("questData", quests);
    field("questMissionValueData", quest_goals);
    field("questRewardsData", quest_rewards);
  }
};

}  // namespace sandbox
