/*
 * Holds the master tables as plain rows, and the numbers by which those rows name functions, kinds
 * and types. Each record's Fields template hands JSON keys and members to a visitor, and json.h
 * uses it for both reading and writing. Rows refer to one another by ids and group ids, not by
 * pointers, so a rule has to search for the row and cope with finding none. Master gathers the
 * tables and offers the lookups that several rules share.
 */
#pragma once

#include <string>
#include <vector>

#include "sandbox/game/date.h"

namespace sandbox {

// The master rows store these numbers in mst_item_function_id, so a value may not be changed here
// alone. A number that is not listed is still read, and simply matches none of the names.
enum class ItemFunction {
  kSatiety = 100,
  kMood = 101,
  kStamina = 102,
  kMonsterExp = 107,
  kMonsterExpColour = 108,  // the magic colour that gets all of it; 0 for any
  kExplorationTime = 113,   // the share of the time that remains, in ten-thousandths
  kMakeRecipe = 200,
  kStrengthenRecipe = 201,
  kDisintegrateRecipe = 202,
  kWorkshopTime = 204,  // the share of the time that is saved, in ten-thousandths
  kMakeLock = 210,
  kStrengthenMaterialLock = 230,
  kStrengthenBaseLock = 231,
  kBoostFirst = 300,  // 300 to 306 boost room functions 1 to 7
  // It lies inside the boost range: counting from 300 as function 1, 305 is function 6,
  // kExtensionCapacity in house.cpp, whose boost enlarges the map capacity.
  kActivateBreaker = 305,
  kBoostLast = 306,
  kReincarnationChance = 400,
  kSummonMonster = 604,
};
// Stored as numbers from 0, so the order matters, and a row without a type counts as kNormal.
enum class QuestType { kNormal, kDaily, kWeekly, kLimited };
// Numbered from 1, so a row without a type, 0, matches none of these.
enum class RewardType { kStackItem = 1, kFurniture, kZec, kMaouPoint, kFreeVel, kCapacity };

// What a quest counts: the rows of questMissionTypeData.
enum class Mission { kSummon = 1, kMeal, kExplore, kMake, kPlaceFurniture, kPlay, kDuty, kCard };

struct MstItem {
  int id = 0;
  std::string name;
  int rarity = 0;
  // Decides where the item may be used: UseUp and the room looks refuse an item of another
  // subcategory.
  int subcategory = 0;
  // Names a set of MstItemEffect rows, not a single one, so an item can have several effects.
  int effect_group = 0;
  int zec_sale = 0;  // 0 or less: it cannot be sold

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("rarity", rarity);
    field("mst_item_subcategory_id", subcategory);
    field("mst_item_effect_group_id", effect_group);
    field("zec_sale", zec_sale);
  }
};

// One effect of a group. A meal whose group has the rows kSatiety 30 and kMood 10 raises satiety
// by 30, mood by 10 and stamina by nothing.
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
  std::string name;
  // The layout rules demand a placed piece of each of the subcategories 1 to 4.
  int subcategory = 0;
  // The id of an MstShape; a piece whose shape is not found cannot be placed.
  int shape = 0;
  // Used together with the level of the piece to find its MstFurnitureEffect rows.
  int effect_group = 0;
  int zec_sale = 0;
  int rarity = 0;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("rarity", rarity);
    field("mst_furniture_subcategory_id", subcategory);
    field("mst_furniture_shape_id", shape);
    field("mst_furniture_effect_group_id", effect_group);
    field("zec_sale", zec_sale);
  }
};

// Serves for positions and sizes alike, counted in cells: x and y along the floor, z upwards. A
// piece in direction 1 or 3 has its x and y sizes swapped.
struct MstVector {
  float x = 0;
  float y = 0;
  float z = 0;

  void Fields(auto& field) {
    field("x", x);
    field("y", y);
    field("z", z);
  }
};

// A part of a shape, offset from the piece's origin cell in direction 0.
struct MstShapePart {
  // A part with both z and height at 0 lies on the floor; it may share a cell with a standing
  // piece, but not with another flat one.
  MstVector position;
  // A height of 0 still takes one layer in the layout check, so a part of 2 x 3 x 0 marks six
  // cells.
  MstVector size;
  // Its cells on the floor layer count towards the blocked ones, of which a room may have 70 out
  // of 81.
  bool no_entry = false;
  bool add_placement = false;  // other pieces may stand on it

  void Fields(auto& field) {
    field("position", position);
    field("size", size);
    field("noEntry", no_entry);
    field("addPlacement", add_placement);
  }
};

struct MstShape {
  int id = 0;
  // Of the whole piece in direction 0; the parts are turned or mirrored within it.
  MstVector size;
  // A wall piece must stand at x = 8 in direction 0 or at y = 8 in direction 3, and may reach past
  // the floor there.
  bool wall = false;
  // The number of parts matters too: a shape of several is turned, one of a single part is
  // mirrored.
  std::vector<MstShapePart> parts;

  void Fields(auto& field) {
    field("id", id);
    field("size", size);
    field("wall_flg", wall);
    field("resources", parts);
  }
};

struct MstFurnitureSubcategory {
  int id = 0;
  // Put into the refusal when a required kind of furniture has not been placed.
  std::string name;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
  }
};

// Found by group and level together, so a piece whose level has no row gives nothing. Several
// placed pieces with the same function do not add up: RoomFunctions keeps the highest value.
struct MstFurnitureEffect {
  int group_id = 0;
  int level = 0;
  int value = 0;
  // The number of a room function, matched against the ids that BareHouse lists.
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
  // Becomes the first name of a new monster of this species.
  std::string name;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
  }
};

struct MstExperience {
  int group_id = 0;
  int level = 0;
  int value = 0;  // the total experience at which the level begins

  void Fields(auto& field) {
    field("group_id", group_id);
    field("level", level);
    field("value", value);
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
  // Read as a Date, so a text that does not parse throws and stops the reading; compare the dates
  // of MstPlace.
  Date start_date;
  Date end_date;

  void Fields(auto& field) {
    field("id", id);
    field("type", type);
    field("category", mission);
    field("mst_quest_mission_value_group_id", goal_group);
    field("mst_quest_rewards_group_id", reward_group);
    field("start_date", start_date);
    // The key must stay exactly as the table has it. An absent key raises no error, and end_date
    // would quietly keep its default.
    field("priod_date", end_date);
  }
};

struct MstQuestGoal {
  int group_id = 0;
  int value = 0;

  void Fields(auto& field) {
    // Written differently from the group_id of the other tables; with the wrong key each goal
    // would stay in group 0.
    field("groupId", group_id);
    field("value", value);
  }
};

struct MstQuestReward {
  int group_id = 0;
  RewardType type = {};
  // What it points to depends on the type, so read the two together.
  int target_id = 0;
  int amount = 0;

  void Fields(auto& field) {
    field("group_id", group_id);
    field("type", type);
    field("target_id", target_id);
    field("amount", amount);
  }
};

// Counted from 0, so a place without a type is kNone.
enum class PlaceType { kNone, kNormal, kBattle, kErosion, kTutorial };

struct MstPlace {
  int id = 0;
  PlaceType type = {};
  int rank_min = 0;
  int rank_max = 0;
  int search_min = 0;
  int search_max = 0;
  // The three arrays run in parallel: index 0 is the short trip, 1 the normal and 2 the long one.
  // Stamina, time and zec of one trip share an index.
  int stamina[3] = {};
  int minutes[3] = {};
  int zec[3] = {};
  int daily_start = 0;
  int daily_limit = 0;
  std::string start_date;  // texts, since an unreadable one closes the place
  std::string end_date;
  int mst_item_id = 0;
  int item_num = 0;
  std::vector<int> limit_species;

  void Fields(auto& field) {
    field("id", id);
    field("mst_exploration_type_id", type);
    field("rank_min", rank_min);
    field("rank_max", rank_max);
    field("search_min", search_min);
    field("search_max", search_max);
    field("short_stamina", stamina[0]);
    field("short_time", minutes[0]);
    field("short_zec", zec[0]);
    field("normal_stamina", stamina[1]);
    field("normal_time", minutes[1]);
    field("normal_zec", zec[1]);
    field("long_stamina", stamina[2]);
    field("long_time", minutes[2]);
    field("long_zec", zec[2]);
    field("daily_start", daily_start);
    field("daily_limit", daily_limit);
    field("start_date", start_date);
    field("end_date", end_date);
    field("mst_item_id", mst_item_id);
    field("item_num", item_num);
    field("limit_species", limit_species);
  }
};

// Selects one of the three recipe tables in Master::Recipes.
enum class RecipeType { kMake = 1, kStrengthen, kDisintegrate };
// Tells whether a target id means a stack item or a piece of furniture; the two have separate
// tables, so the id alone does not say.
enum class TargetType { kStack = 1, kFurniture };

struct MstRecipe {
  int id = 0;
  TargetType target_type = {};
  int mst_target_id = 0;
  int target_level = 0;
  int target_num = 0;
  int difficulty = 0;
  // Loaded from the key "time".
  int minutes = 0;
  // Groups for two separate tables, base_materials and materials, whose rows have the same type;
  // mixing them up would compile.
  int base_group = 0;
  int material_group = 0;

  void Fields(auto& field) {
    field("id", id);
    field("target_type", target_type);
    field("mst_target_id", mst_target_id);
    field("target_level", target_level);
    field("target_num", target_num);
    field("difficulty", difficulty);
    field("time", minutes);
    field("mst_base_material_item_group_id", base_group);
    field("mst_material_item_group_id", material_group);
  }
};

struct MstMaterial {
  int group_id = 0;
  TargetType target_type = {};
  int mst_target_id = 0;
  int target_level = 0;
  int target_num = 0;

  void Fields(auto& field) {
    field("group_id", group_id);
    field("target_type", target_type);
    field("mst_target_id", mst_target_id);
    field("target_level", target_level);
    field("target_num", target_num);
  }
};

struct MstDifficulty {
  int id = 0;
  // A rate of 7500 is a chance of 75%.
  int rate = 0;  // the chance of success in ten-thousandths

  void Fields(auto& field) {
    field("id", id);
    field("rate", rate);
  }
};

// A product sold for real money through the store of `store_type`.
struct MstProduct {
  int id = 0;
  int price = 0;  // in yen
  int vel = 0;
  int free_vel = 0;
  std::string product_id;  // the store's id
  int store_type = 0;

  void Fields(auto& field) {
    field("id", id);
    field("price", price);
    field("vel", vel);
    field("free_vel", free_vel);
    field("product_id", product_id);
    field("store_type", store_type);
  }
};

// A row of the shop: what one set costs in each currency (0: not sold for it), and how many sets
// may be bought a day and in all (0: no limit).
struct MstShopEntry {
  int id = 0;
  int mst_item_id = 0;  // of a stack item, or of a piece of furniture in the furniture table
  int purchase_zec = 0;
  int purchase_vel = 0;
  int purchase_maou_point = 0;
  int purchase_num = 0;  // items in a set
  int total_limit_num = 0;
  int daily_limit_num = 0;

  // The two shop tables differ only in the name of the item column, so the caller passes it. With
  // this second parameter the base is no Record for json.h; the derived rows are, through their
  // own Fields.
  void Fields(auto& field, const char* item_column) {
    field("id", id);
    field(item_column, mst_item_id);
    field("purchase_zec", purchase_zec);
    field("purchase_vel", purchase_vel);
    field("purchase_maou_point", purchase_maou_point);
    field("purchase_num", purchase_num);
    field("total_limit_num", total_limit_num);
    field("daily_limit_num", daily_limit_num);
  }
};

struct MstShopStack : MstShopEntry {
  void Fields(auto& field) { MstShopEntry::Fields(field, "mst_item_id"); }
};

struct MstShopFurniture : MstShopEntry {
  void Fields(auto& field) { MstShopEntry::Fields(field, "mst_furniture_item_id"); }
};

// The columns of the master tables that the server's rules read.
struct Master {
  // Lookups such as UseUp return references into these vectors, so the tables must not change
  // while a rule runs.
  std::vector<MstItem> items;
  std::vector<MstItemEffect> item_effects;
  std::vector<MstFurniture> furniture;
  std::vector<MstFurnitureEffect> furniture_effects;
  std::vector<MstShape> shapes;
  std::vector<MstFurnitureSubcategory> furniture_subcategories;
  std::vector<MstSpecies> species;
  std::vector<MstExperience> experience;
  std::vector<MstStyle> styles;
  std::vector<MstQuest> quests;
  std::vector<MstQuestGoal> quest_goals;
  std::vector<MstQuestReward> quest_rewards;
  std::vector<MstPlace> places;
  std::vector<MstRecipe> make_recipes;
  std::vector<MstRecipe> strengthen_recipes;
  std::vector<MstRecipe> disintegrate_recipes;
  std::vector<MstMaterial> base_materials;
  std::vector<MstMaterial> materials;
  std::vector<MstDifficulty> difficulties;
  std::vector<MstProduct> products;
  std::vector<MstShopStack> shop_stacks;
  std::vector<MstShopFurniture> shop_furniture;

  // 0 when the item has no such effect.
  int Effect(const MstItem& item, ItemFunction function) const;
  // How many effects of that function the item has.
  int CountEffects(const MstItem& item, ItemFunction function) const;
  // Refers to a table of this Master and copies nothing.
  const std::vector<MstRecipe>& Recipes(RecipeType type) const;

  void Fields(auto& field) {
    // A table that is absent from the JSON stays empty without an error, and every search in it
    // then finds nothing.
    field("itemData", items);
    field("itemEffectData", item_effects);
    field("furnitureItemData", furniture);
    field("furnitureEffectData", furniture_effects);
    field("furnitureShapesData", shapes);
    field("furnitureItemSubCategory", furniture_subcategories);
    field("monsterSpeciesData", species);
    field("experienceData", experience);
    field("styleData", styles);
    field("questData", quests);
    field("questMissionValueData", quest_goals);
    field("questRewardsData", quest_rewards);
    field("explorationPlaceData", places);
    field("makeRecipeData", make_recipes);
    field("strengthenRecipeData", strengthen_recipes);
    field("disintegrateRecipeData", disintegrate_recipes);
    field("baseMaterialItemData", base_materials);
    field("materialItemData", materials);
    field("recipeDifficultyData", difficulties);
    field("productsData", products);
    field("shopStackItemData", shop_stacks);
    field("shopFurnitureItemData", shop_furniture);
  }
};

}  // namespace sandbox
