/*
 * Describes four replies about the player's state, from everything at once down to a single
 * record. Each has a Fields method that hands a wire name and a reference to the matching member
 * to the visitor it is given, the envelope's fields first. Records and lists are optionals, so a
 * list that did not come differs from a list that came empty.
 */
#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/activity.h"
#include "net/trn/item.h"
#include "net/trn/monster.h"
#include "net/trn/player.h"
#include "net/trn/room.h"
#include "net/trn/settings.h"

namespace dovra::response {

// The player's whole world.
struct AllDataResponse : ResponseBase {
  std::optional<trn::PlayerData> player_data;
  std::optional<trn::Money> money;
  std::optional<Records<trn::CommentData>> comment_data;
  std::optional<Records<trn::MonsterData>> monster_data;
  std::optional<Records<trn::ExplorationData>> exploration_data;
  std::optional<trn::ItemData> item_data;
  std::optional<Records<trn::RoomData>> room_data;
  std::optional<Records<trn::RoomFunctionData>> room_function_data;
  std::optional<Records<trn::MakingData>> making_data;
  // The three counts are plain ints with no empty state, so a 0 does not tell whether the reply
  // held the count.
  int friend_request_count = 0;
  int post_receipt_count = 0;
  int quest_complete_count = 0;
  // Two types under similar names: setting_data takes the common settings, user_setting_data the
  // user's.
  std::optional<trn::CommonSettingData> setting_data;
  std::optional<trn::UserSettingData> user_setting_data;

  void Fields(auto& field) {
    // Fields is a template and so can't be virtual. This one hides the base's, and without the
    // explicit call header and last_activity would not be visited.
    ResponseBase::Fields(field);
    field("player_data", player_data);
    field("money", money);
    field("comment_data", comment_data);
    field("monster_data", monster_data);
    field("exploration_data", exploration_data);
    field("item_data", item_data);
    field("room_data", room_data);
    field("room_function_data", room_function_data);
    field("making_data", making_data);
    field("friend_request_count", friend_request_count);
    field("post_receipt_count", post_receipt_count);
    field("quest_complete_count", quest_complete_count);
    field("setting_data", setting_data);
    field("user_setting_data", user_setting_data);
  }
};

struct MainLoginBonus : ResponseBase {
  std::optional<trn::PlayerData> player_data;
  std::optional<trn::ItemData> item_data;
  std::optional<Records<trn::MonsterData>> monster_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("player_data", player_data);
    field("item_data", item_data);
    field("monster_data", monster_data);
  }
};

struct ResponsePlayer : ResponseBase {
  std::optional<trn::PlayerData> player_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("player_data", player_data);
  }
};

struct ResponseTrance : ResponseBase {
  // Nothing here ties the flag to the record: test player_data on its own, whatever the result
  // says.
  bool result = false;
  std::optional<trn::PlayerData> player_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("result", result);
    field("player_data", player_data);
  }
};

}  // namespace dovra::response
