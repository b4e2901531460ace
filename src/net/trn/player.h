/*
 * Holds the player's own record, the currency totals and a comment as plain values with defaults.
 * A visitor passed to Fields receives every member beside its text key, so one listing serves
 * whatever the visitor does with it. The player and currency records are replaced whole by
 * UpdateData, never merged member by member.
 */
#pragma once

#include <string>

#include "core/const_setting.h"

namespace dovra::trn {

struct PlayerData {
  int id = 0;
  std::string name;
  int style_id = 0;
  int knighthood = 0;
  int lv = 0;
  int soul_container = 0;
  int soul = 0;
  int base_life = 0;
  int recovery_life = 0;
  int life = 0;  // used up so far
  int recovery_soul_count = 0;
  int recovery_life_count = 0;
  int behave_adventure = 0;
  int behave_punctual = 0;
  int behave_reckless = 0;
  int behave_safety = 0;
  int behave_sketchy = 0;
  int behave_careful = 0;
  int trans_num = 0;  // reincarnations
  int win_count = 0;
  int lose_count = 0;
  int friend_num = 0;
  int shop_point = 0;
  int max_summons = 0;
  int max_monsters = 0;
  int max_map = 0;  // the house's monster capacity before boosts
  int max_encroachment = 0;
  int friendship = 0;
  int max_friends = 0;
  bool login_bonus_flg = false;

  int RestOfLife() const;
  // Formats this record's own values through the static function, which also serves a knighthood
  // and level that come from elsewhere.
  std::string KnighthoodStr() const { return ChangeKnighthoodStr(knighthood, lv); }
  // The title and the level; an unknown title gives the level alone.
  static std::string ChangeKnighthoodStr(int knighthood, int lv);
  // A member that the incoming record left at its default overwrites the held value too. If only
  // lv was filled in, the name becomes empty and shop_point becomes 0, so pass complete records.
  void UpdateData(const PlayerData& other) { *this = other; }

  // The members are handed over by reference, so the visitor may write them as well as read them.
  // A new member stays unknown to visitors until it has a line here.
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

struct Money {
  int zec = 0;
  int vel = 0;
  int vel_free = 0;
  int maou_point = 0;
  int vel_month_limit = 0;

  // Replaces the totals and adds nothing: 100 zec held and 150 zec passed in leave 150, not 250.
  void UpdateData(const Money& other) { *this = other; }

  void Fields(auto& field) {
    field("zec", zec);
    field("vel", vel);
    field("vel_free", vel_free);
    field("maou_point", maou_point);
    field("vel_month_limit", vel_month_limit);
  }
};

struct CommentData {
  int id = 0;
  ConstSetting::CommentType type{};
  std::string comment;

  void Fields(auto& field) {
    field("id", id);
    field("type", type);
    field("comment", comment);
  }
};

}  // namespace dovra::trn
