/*
 * Describes one monster of a player. The server's texts for the three update times are kept as
 * fields, and AfterRead parses them into private members that the getters return. Whoever fills or
 * changes the texts has to run AfterRead afterwards, as UpdateData does; otherwise the getters
 * give the earlier times.
 */
#pragma once

#include <string>

#include "core/const_setting.h"
#include "net/trn/monster_params.h"
#include "platform/date_time.h"

namespace dovra::trn {

// Stamina, mood and satiety are as the server last set them; DovraDataManager works out what they
// are now.
struct MonsterData {
  int user_monster_id = 0;
  int collection_id = 0;
  int species_id = 0;
  int rank = 0;
  std::string name;
  bool name_flg = false;  // the player has named it
  int attribute = 0;
  // A flag apart from attribute, so a value in attribute says nothing about it.
  bool attribute_flg = false;
  int lv = 0;
  int max_lv = 0;
  int exp = 0;
  int mst_experience_group_id = 0;
  bool favorite_flg = false;
  int status_point = 0;
  int hp = 0;
  int max_hp = 0;
  int combat_val = 0;
  int explored_val = 0;
  MonsterParams params;
  std::string attack_name;
  std::string attack_sp_name;
  int symbol = 0;
  int max_stamina = 0;
  int stamina = 0;
  // The moment that the stamina value belongs to. The two must be used as a pair, since an old
  // value with a new time would give a wrong present value; mood and satiety work the same way.
  std::string stamina_update_time;
  int max_mood = 0;
  int mood = 0;
  std::string mood_update_time;
  int max_satiety = 0;
  int satiety = 0;
  std::string satiety_update_time;
  int play_limit = 0;
  int friend_play_limit = 0;
  int rarity = 0;
  // Braced so that it starts at the enum's zero value.
  ConstSetting::MonsterCondition injury_mode{};
  int cry_mode = 0;
  bool summon = false;        // lives in the house
  bool encroachment = false;  // on duty in the encroachment hours
  int action_status = 0;

  // Returns the stored time without parsing, so it is cheap to call often, but it does not notice
  // a later change of stamina_update_time.
  DateTime StaminaUpdateTime() const { return staminaUpdateTime_; }
  DateTime MoodUpdateTime() const { return moodUpdateTime_; }
  DateTime SatietyUpdateTime() const { return satietyUpdateTime_; }
  // Whether it is to be seen at home right now.
  bool ViewFlg() const;
  // Turns a rarity counted from 1 into an index from 0: rarity 1 gives 0 and 5 gives 4. Zero or
  // less gives -1, which callers must test before indexing.
  int RarityIndex() const { return rarity > 0 ? rarity - 1 : -1; }
  // Replaces the whole record, including user_monster_id, name and flags; nothing of the old one
  // is kept.
  void UpdateData(const MonsterData& other);
  void AfterRead();

  void Fields(auto& field) {
    field("user_monster_id", user_monster_id);
    field("collection_id", collection_id);
    field("species_id", species_id);
    field("rank", rank);
    field("name", name);
    field("name_flg", name_flg);
    field("attribute", attribute);
    field("attribute_flg", attribute_flg);
    field("lv", lv);
    field("max_lv", max_lv);
    field("exp", exp);
    field("mst_experience_group_id", mst_experience_group_id);
    field("favorite_flg", favorite_flg);
    field("status_point", status_point);
    field("hp", hp);
    field("max_hp", max_hp);
    field("combat_val", combat_val);
    field("explored_val", explored_val);
    // Puts the eight parameters and their caps among the monster's own fields; field("params",
    // params) would look for a nested object instead.
    params.Fields(field);
    field("attack_name", attack_name);
    field("attack_sp_name", attack_sp_name);
    field("symbol", symbol);
    field("max_stamina", max_stamina);
    field("stamina", stamina);
    field("stamina_update_time", stamina_update_time);
    field("max_mood", max_mood);
    field("mood", mood);
    field("mood_update_time", mood_update_time);
    field("max_satiety", max_satiety);
    field("satiety", satiety);
    field("satiety_update_time", satiety_update_time);
    field("play_limit", play_limit);
    field("friend_play_limit", friend_play_limit);
    field("rarity", rarity);
    field("injury_mode", injury_mode);
    field("cry_mode", cry_mode);
    field("summon", summon);
    field("encroachment", encroachment);
    field("action_status", action_status);
  }

 private:
  // These three are derived and therefore missing from Fields.
  DateTime staminaUpdateTime_;
  DateTime moodUpdateTime_;
  DateTime satietyUpdateTime_;
};

}  // namespace dovra::trn
