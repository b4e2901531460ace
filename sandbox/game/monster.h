/*
 * Keeps the full state of one monster and names its JSON keys. The gauges are stored as a value
 * with the time it was true, so they go stale between updates; SettleGauges brings them up to the
 * present before a rule reads or changes them. The defaults describe a monster at level 1, and
 * AddMonster overrides what depends on species, rarity and level.
 */
#pragma once

#include <string>

#include "sandbox/game/date.h"

namespace sandbox {

// Stamina, mood and satiety are the values at their update times; both sides work out the rest.
struct Monster {
  int user_monster_id = 0;
  int collection_id = 0;
  int species_id = 0;
  // Summoned monsters share the map capacity by the sum of their ranks.
  int rank = 1;
  std::string name;
  bool name_flg = false;
  int attribute = 0;
  bool attribute_flg = false;
  int lv = 1;
  int max_lv = 30;
  int exp = 0;
  int mst_experience_group_id = 1;
  bool favorite_flg = false;
  int status_point = 0;
  // AddMonster derives it from vitality, 20 + 3 * vitality, and leaves 1000 per point of rarity up
  // to max_hp.
  int hp = 0;
  int max_hp = 0;
  // A stored sum of strength, vitality, agility and mind, as AddMonster sets it; changing one of
  // them does not update it.
  int combat_val = 0;
  // Likewise the sum of communication, dexterity, wariness and luck.
  int explored_val = 0;
  int strength = 0;
  int vitality = 0;
  int communication = 0;
  int dexterity = 0;
  int wariness = 0;
  int agility = 0;
  int mind = 0;
  int luck = 0;
  int max_strength = 99;
  int max_vitality = 99;
  int max_communication = 99;
  int max_dexterity = 99;
  int max_wariness = 99;
  int max_agility = 99;
  int max_mind = 99;
  int max_luck = 99;
  std::string attack_name = "たいあたり";
  std::string attack_sp_name = "ぜんりょくアタック";
  int symbol = 1;
  int max_stamina = 100;
  int stamina = 100;
  // Belongs to the value above: writing one without the other shifts the whole gauge, since the
  // time between is worked out from this.
  Date stamina_update_time;
  int max_mood = 100;
  int mood = 70;
  Date mood_update_time;
  int max_satiety = 100;
  int satiety = 60;
  Date satiety_update_time;
  int play_limit = 0;  // how often it has been played with today
  int friend_play_limit = 0;
  int rarity = 1;
  // Anything but 0 keeps the monster from playing.
  int injury_mode = 0;
  int cry_mode = 0;
  // Needed for feeding, playing and night duty; a monster without it takes no share of the map
  // capacity.
  bool summon = false;
  bool encroachment = false;  // on night duty
  int action_status = 0;

  // A new member must be listed here too, or it is lost on writing.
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
    field("strength", strength);
    field("vitality", vitality);
    field("communication", communication);
    field("dexterity", dexterity);
    field("wariness", wariness);
    field("agility", agility);
    field("mind", mind);
    field("luck", luck);
    field("max_strength", max_strength);
    field("max_vitality", max_vitality);
    field("max_communication", max_communication);
    field("max_dexterity", max_dexterity);
    field("max_wariness", max_wariness);
    field("max_agility", max_agility);
    field("max_mind", max_mind);
    field("max_luck", max_luck);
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
};

}  // namespace sandbox
