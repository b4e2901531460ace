/*
 * Plain data with default values, where each record lists its members by wire name to a visitor
 * passed to Fields. The visitor receives every name with a reference to the member, and nested
 * records are handed over as members in turn. The name strings are therefore part of the stored
 * and sent format, and a member left out of Fields stays unknown to the visitor.
 */
#pragma once

// The records of the protocol. They are stored just as they are sent.

#include <string>
#include <vector>

#include "sandbox/game/date.h"

namespace sandbox {

// The defaults are the starting values of a player, and the presets then change only what they
// need.
struct Player {
  int id = 0;
  std::string name;
  int style_id = 0;
  int knighthood = 0;
  int lv = 1;
  int soul_container = 1;
  int soul = 1;
  int base_life = 30;
  int recovery_life = 0;
  // Counts up from 0 towards base_life; the expired preset makes the two equal.
  int life = 0;  // the days used up
  int recovery_soul_count = 0;
  int recovery_life_count = 0;
  // The six behave values start out level with one another.
  int behave_adventure = 50;
  int behave_punctual = 50;
  int behave_reckless = 50;
  int behave_safety = 50;
  int behave_sketchy = 50;
  int behave_careful = 50;
  int trans_num = 1;
  int win_count = 0;
  int lose_count = 0;
  int friend_num = 0;
  int shop_point = 0;
  int max_summons = 10;
  int max_monsters = 30;
  // Grows with the capacity that quests pay, and the mansion preset adds one for each room that it
  // builds.
  int max_map = 4;  // the most that the ranks of the summoned monsters may add up to
  int max_encroachment = 3;
  int friendship = 0;
  int max_friends = 30;
  bool login_bonus_flg = true;

  // Not const, so that a visitor may write to the members as well as read them. A const record has
  // to be copied before it can be visited.
  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("style_id", style_id);
    field("knighthood", knighthood);
    field("lv", lv);
    field("soul_container", soul_container);
    field("soul", soul);
    field("base_life", base_life);
    field("recovery_life", recovery_life);
    field("life", life);
    field("recovery_soul_count", recovery_soul_count);
    field("recovery_life_count", recovery_life_count);
    field("behave_adventure", behave_adventure);
    field("behave_punctual", behave_punctual);
    field("behave_reckless", behave_reckless);
    field("behave_safety", behave_safety);
    field("behave_sketchy", behave_sketchy);
    field("behave_careful", behave_careful);
    field("trans_num", trans_num);
    field("win_count", win_count);
    field("lose_count", lose_count);
    field("friend_num", friend_num);
    field("shop_point", shop_point);
    field("max_summons", max_summons);
    field("max_monsters", max_monsters);
    field("max_map", max_map);
    field("max_encroachment", max_encroachment);
    field("friendship", friendship);
    field("max_friends", max_friends);
    field("login_bonus_flg", login_bonus_flg);
  }
};

// The balances are ints, so code that adds to them checks the room first, as MoneyFits and
// CreditReceipt do.
struct Money {
  int zec = 0;
  int vel = 0;
  // Kept apart from vel: quest rewards and mail pay in here, while a purchase may add to both.
  int vel_free = 0;
  int maou_point = 0;
  // A credited purchase adds the product's price here, not its amount of vel.
  int vel_month_limit = 0;

  void Fields(auto& field) {
    field("zec", zec);
    field("vel", vel);
    field("vel_free", vel_free);
    field("maou_point", maou_point);
    field("vel_month_limit", vel_month_limit);
  }
};

struct Comment {
  int id = 0;
  int type = 0;
  std::string comment;

  void Fields(auto& field) {
    field("id", id);
    field("type", type);
    field("comment", comment);
  }
};

// The options that the server keeps for a player.
struct UserSetting {
  bool search_flg = true;
  bool visit_flg = true;

  void Fields(auto& field) {
    field("search_flg", search_flg);
    field("visit_flg", visit_flg);
  }
};

// The workshop preset fills this by position, as in {500200, 2, game.now}, so the order of the
// members matters.
struct StackItem {
  int mst_item_id = 0;
  int num = 0;
  Date get_date;

  void Fields(auto& field) {
    field("mst_item_id", mst_item_id);
    field("num", num);
    field("get_date", get_date);
  }
};

// The presets lay furniture on cells 0 to 8 in each direction.
struct Cell {
  int x = 0;
  int y = 0;

  void Fields(auto& field) {
    field("x", x);
    field("y", y);
  }
};

// Since room_id 0 stands for storage, no real room may have that id. SendFurniture mails only
// pieces in storage.
struct Placement {
  int room_id = 0;  // 0 while it is in storage
  Cell position;
  int direction = 0;

  void Fields(auto& field) {
    field("room_id", room_id);
    field("position", position);
    field("direction", direction);
  }
};

// One record is one piece, unlike a stack with its count. The id names the piece and
// mst_furniture_item_id its kind; mail checks the capacity over pieces of the same kind and level.
struct Furniture {
  int id = 0;
  int mst_furniture_item_id = 0;
  int level = 0;
  Placement placement;
  Date get_date;

  void Fields(auto& field) {
    field("id", id);
    field("mst_furniture_item_id", mst_furniture_item_id);
    field("level", level);
    field("placement", placement);
    field("get_date", get_date);
  }
};

// Serves both for what a player holds and for the gains that ReceiveMail and CompleteQuest hand
// back.
struct Items {
  std::vector<StackItem> stacks;
  std::vector<Furniture> furniture;

  void Fields(auto& field) {
    // The wire names differ from the member names here, so renaming a member must leave these
    // strings alone.
    field("stackItemData", stacks);
    field("furnitureItemData", furniture);
  }
};

// z is the floor of the house. The mansion preset fills x 0 to 2, y 0 to 1 and z 0 to 4, which
// makes 30 rooms.
struct RoomPosition {
  int x = 0;
  int y = 0;
  int z = 0;

  void Fields(auto& field) {
    field("x", x);
    field("y", y);
    field("z", z);
  }
};

struct Room {
  int id = 0;
  std::string name;
  int user_monster_id = 0;
  RoomPosition position;
  // These three looks are stack items that stay in the player's holdings while in use.
  // SendStackItem holds back one for each room using the item: with 3 held and 2 rooms using it, 1
  // can be sent.
  int floor_mst_item_id = 0;
  int wall_mst_item_id = 0;
  int background_mst_item_id = 0;

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("user_monster_id", user_monster_id);
    field("position", position);
    field("floor_mst_item_id", floor_mst_item_id);
    field("wall_mst_item_id", wall_mst_item_id);
    field("background_mst_item_id", background_mst_item_id);
  }
};

struct RoomFunction {
  int mst_room_function_id = 0;
  int base_value = 0;
  int furniture_item_id = 0;
  int furniture_value = 0;
  int add_value = 0;
  // Rate does not consult this date; add_value counts for as long as it is not zero.
  Date add_limit_date;

  // Rates are kept in ten-thousandths.
  // In floats, as the client works them out, so that both show the same gauges.
  float Rate() const {
    // The parts are added as ints before the one conversion: 5000 + 2500 + 0 gives about 0.75. The
    // result is not clamped, so it can exceed 1.
    return static_cast<float>(base_value + furniture_value + add_value) * 0.0001f;
  }

  void Fields(auto& field) {
    field("mst_room_function_id", mst_room_function_id);
    field("base_value", base_value);
    field("furniture_item_id", furniture_item_id);
    field("furniture_value", furniture_value);
    field("add_value", add_value);
    field("add_limit_date", add_limit_date);
  }
};

// The monster is named by its own user_monster_id, not by its place in the list, and end_date is
// fixed when the outing is set up.
struct ExplorationData {
  int id = 0;
  int user_monster_id = 0;
  Date end_date;
  int place_id = 0;
  int type_id = 0;

  void Fields(auto& field) {
    field("id", id);
    field("user_monster_id", user_monster_id);
    field("end_date", end_date);
    field("place_id", place_id);
    field("type_id", type_id);
  }
};

struct MakingData {
  int id = 0;
  // Holds a RecipeType as its number, so the values of that enum are part of the stored format.
  int making_type = 0;
  int recipe_mst_item_id = 0;
  int target_recipe_id = 0;
  int support_mst_item_id = 0;
  Date end_date;

  void Fields(auto& field) {
    field("id", id);
    field("making_type", making_type);
    field("recipe_mst_item_id", recipe_mst_item_id);
    field("target_recipe_id", target_recipe_id);
    field("support_mst_item_id", support_mst_item_id);
    field("end_date", end_date);
  }
};

}  // namespace sandbox
