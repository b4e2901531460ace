/*
 * Defines the request bodies for calls about monsters. Each is a plain aggregate whose Fields
 * method passes the members to a visitor along with their keys, so one listing of the keys can
 * serve any code that walks the record. The ids are bare ints, so the compiler cannot tell a
 * monster id from an item id, and naming the members when filling a record avoids a silent swap.
 */
#pragma once

#include <string>
#include <vector>

#include "net/trn/item.h"

namespace dovra::post {

// Also the body of MonsterMeal, so a change here alters both requests.
struct MonsterUseItem {
  int mst_item_id = 0;
  int user_monster_id = 0;

  void Fields(auto& field) {
    field("mst_item_id", mst_item_id);
    field("user_monster_id", user_monster_id);
  }
};

using MonsterMeal = MonsterUseItem;

struct MonsterExplorationStart {
  int user_monster_id = 0;
  int exploration_mode = 0;
  int exploration_place_id = 0;
  int mst_item_id = 0;

  void Fields(auto& field) {
    field("user_monster_id", user_monster_id);
    field("exploration_mode", exploration_mode);
    field("exploration_place_id", exploration_place_id);
    field("mst_item_id", mst_item_id);
  }
};

// The monster comes first here and the item second, the reverse of MonsterUseItem; a positional
// initialiser copied from one to the other compiles and swaps the ids.
struct MonsterExplorationEnd {
  int user_monster_id = 0;
  int mst_item_id = 0;

  void Fields(auto& field) {
    field("user_monster_id", user_monster_id);
    field("mst_item_id", mst_item_id);
  }
};

// Also the body of MonsterExile through the alias: a field added for one would go out with the
// other.
struct MonsterPlay {
  int user_monster_id = 0;

  void Fields(auto& field) { field("user_monster_id", user_monster_id); }
};

using MonsterExile = MonsterPlay;

struct MonsterRename {
  int user_monster_id = 0;
  std::string name;

  void Fields(auto& field) {
    field("user_monster_id", user_monster_id);
    field("name", name);
  }
};

struct MonsterRevival {
  int mst_item_id = 0;
  int user_monster_id = 0;

  void Fields(auto& field) {
    field("mst_item_id", mst_item_id);
    field("user_monster_id", user_monster_id);
  }
};

// For setting and clearing the summon, encroachment and favourite marks.
struct MonsterIDs {
  // Holds a list although the name and key are singular.
  std::vector<int> user_monster_id;

  void Fields(auto& field) { field("user_monster_id", user_monster_id); }
};

struct MonsterAddParam {
  int user_monster_id = 0;
  // The points start at zero, so a caller sets just the parameters that it raises, and Fields
  // still passes the rest as 0.
  int hp_add_point = 0;
  int strength_add_point = 0;
  int vitality_add_point = 0;
  int communication_add_point = 0;
  int dexterity_add_point = 0;
  int wariness_add_point = 0;
  int agility_add_point = 0;
  int mind_add_point = 0;
  int luck_add_point = 0;

  void Fields(auto& field) {
    field("user_monster_id", user_monster_id);
    field("hp_add_point", hp_add_point);
    field("strength_add_point", strength_add_point);
    field("vitality_add_point", vitality_add_point);
    field("communication_add_point", communication_add_point);
    field("dexterity_add_point", dexterity_add_point);
    field("wariness_add_point", wariness_add_point);
    field("agility_add_point", agility_add_point);
    field("mind_add_point", mind_add_point);
    field("luck_add_point", luck_add_point);
  }
};

struct MonsterAddExp {
  int user_monster_id = 0;
  // Held by value, so the body keeps its own copy of the stacks.
  std::vector<trn::StackItemData> stack_items;

  void Fields(auto& field) {
    field("user_monster_id", user_monster_id);
    field("stack_items", stack_items);
  }
};

struct MonsterMinorInjuryTreatment {
  std::vector<int> user_monster_ids;

  void Fields(auto& field) { field("user_monster_ids", user_monster_ids); }
};

struct MonsterHeavyInjuryTreatment {
  int user_monster_id = 0;
  std::vector<int> donor_user_monster_ids;

  void Fields(auto& field) {
    field("user_monster_id", user_monster_id);
    field("donor_user_monster_ids", donor_user_monster_ids);
  }
};

struct MonsterFusion {
  int base_user_monster_id = 0;
  int fusion_user_monster_id = 0;
  int mst_item_id = 0;

  void Fields(auto& field) {
    field("base_user_monster_id", base_user_monster_id);
    field("fusion_user_monster_id", fusion_user_monster_id);
    field("mst_item_id", mst_item_id);
  }
};

}  // namespace dovra::post
