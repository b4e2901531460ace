/*
 * Describes the replies to what a player does with friends: listing them, visiting, playing
 * tricks, giving meals, playing and chatting. Several reuse the record types of the player's own
 * data for somebody else's, so the struct and the field name are all that say whose data it is.
 * Each Fields visits the envelope first.
 */
#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/battle.h"
#include "net/trn/item.h"
#include "net/trn/monster.h"
#include "net/trn/player.h"
#include "net/trn/room.h"
#include "net/trn/social.h"

namespace dovra::response {

// For the lists and for a search.
struct FriendGetListData : ResponseBase {
  std::optional<Records<trn::FriendListData>> friend_list_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("friend_list_data", friend_list_data);
  }
};

// The house that is visited.
struct FriendSelect : ResponseBase {
  // These names and types are the ones AllDataResponse uses for the player's own records; here
  // they belong to the visited house, so the two must be kept apart.
  std::optional<trn::PlayerData> player_data;
  std::optional<Records<trn::CommentData>> comment_data;
  std::optional<Records<trn::MonsterData>> monster_data;
  std::optional<trn::ItemData> item_data;
  std::optional<Records<trn::RoomData>> room_data;
  std::optional<Records<trn::RoomFunctionData>> room_function_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("player_data", player_data);
    field("comment_data", comment_data);
    field("monster_data", monster_data);
    field("item_data", item_data);
    field("room_data", room_data);
    field("room_function_data", room_function_data);
  }
};

struct FriendMischief : ResponseBase {
  // Both monster lists have one type, so a mix-up of the two would compile; the wire name alone
  // tells them apart.
  std::optional<Records<trn::MonsterData>> user_monster_data;
  std::optional<Records<trn::MonsterData>> friend_monster_data;
  // Empty when the reply has no log. The log's own result can't show that, since it is false by
  // default.
  std::optional<trn::BattleLog> battle_log;
  std::optional<trn::Money> money;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("user_monster_data", user_monster_data);
    field("friend_monster_data", friend_monster_data);
    field("battle_log", battle_log);
    field("money", money);
  }
};

// The player and the monsters are the friend's; the money is the visitor's.
struct FriendMeal : ResponseBase {
  // FriendPlay is an alias of this struct, so a field added here joins both replies.
  std::optional<trn::PlayerData> player_data;
  std::optional<Records<trn::MonsterData>> monster_data;
  std::optional<trn::Money> money;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("player_data", player_data);
    field("monster_data", monster_data);
    field("money", money);
  }
};

using FriendPlay = FriendMeal;

struct ChatResponse : ResponseBase {
  std::optional<trn::ChatData> chat_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("chat_data", chat_data);
  }
};

}  // namespace dovra::response
