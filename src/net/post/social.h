/*
 * Defines request bodies for friends and chat. Several friend requests carry a `user_id` and
 * nothing else, yet keep separate types. Such a body does not show which call it belongs to, so
 * record and API have to be chosen together.
 */
#pragma once

#include <string>

#include "core/const_setting.h"

namespace dovra::post {

struct FriendGetList {
  ConstSetting::FriendListType type{};

  void Fields(auto& field) { field("type", type); }
};

struct FriendSelect {
  int user_id = 0;

  void Fields(auto& field) { field("user_id", user_id); }
};

// The player's attacking monster and the friend's guarding one.
struct FriendMischief {
  int at_user_monster_id = 0;
  int gu_user_monster_id = 0;

  void Fields(auto& field) {
    field("at_user_monster_id", at_user_monster_id);
    field("gu_user_monster_id", gu_user_monster_id);
  }
};

struct FriendMeal {
  int mst_item_id = 0;
  int user_monster_id = 0;

  void Fields(auto& field) {
    field("mst_item_id", mst_item_id);
    field("user_monster_id", user_monster_id);
  }
};

// Carries no `user_id`: the monster's own id is all that identifies the target.
struct FriendPlay {
  int user_monster_id = 0;

  void Fields(auto& field) { field("user_monster_id", user_monster_id); }
};

struct FriendInsulation {
  int user_id = 0;

  void Fields(auto& field) { field("user_id", user_id); }
};

struct FriendSearch {
  int user_id = 0;

  void Fields(auto& field) { field("user_id", user_id); }
};

struct FriendBracklistSet {
  int user_id = 0;

  void Fields(auto& field) { field("user_id", user_id); }
};

// Setting and releasing are two types here, where FriendAccept and FriendApply put both directions
// into one body with `flg`.
struct FriendBracklistRelease {
  int user_id = 0;

  void Fields(auto& field) { field("user_id", user_id); }
};

// `flg` accepts or refuses.
struct FriendAccept {
  int user_id = 0;
  // Left unset it goes out as false, which is an answer too, so set it on purpose.
  bool flg = false;

  void Fields(auto& field) {
    field("user_id", user_id);
    field("flg", flg);
  }
};

// `flg` applies or withdraws the application.
struct FriendApply {
  int user_id = 0;
  bool flg = false;

  void Fields(auto& field) {
    field("user_id", user_id);
    field("flg", flg);
  }
};

struct ChatGet {
  // A bare int, unlike the FriendListType in FriendGetList, so the compiler accepts any number
  // here.
  int type = 0;
  std::string request_time;

  void Fields(auto& field) {
    field("type", type);
    field("request_time", request_time);
  }
};

struct ChatWrite {
  int type = 0;
  std::string text;
  std::string request_time;

  void Fields(auto& field) {
    field("type", type);
    field("text", text);
    field("request_time", request_time);
  }
};

}  // namespace dovra::post
