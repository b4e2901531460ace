/*
 * Describes a finished battle as data: the log holds the monsters that took part and the turns,
 * and each turn holds the states, skills and supporters of its two sides. All parts are held by
 * value, so a copy of the log is complete and independent. Nothing is calculated here; the records
 * just hand their fields to a visitor.
 */
#pragma once

#include <string>
#include <vector>

namespace dovra::trn {

struct BattleMonster {
  int id = 0;
  int type = 0;
  int rarity = 0;
  std::string name;
  int species_id = 0;
  int hp = 0;
  int battle_mst_item_id = 0;
  int attribute_id = 0;
  int symbol = 0;

  void Fields(auto& field) {
    field("id", id);
    field("type", type);
    field("rarity", rarity);
    field("name", name);
    field("species_id", species_id);
    field("hp", hp);
    field("battle_mst_item_id", battle_mst_item_id);
    field("attribute_id", attribute_id);
    field("symbol", symbol);
  }
};

// Used for both sides of a turn; the zeros it starts with are all that marks a state that was not
// filled in.
struct BattleMonsterState {
  int effect_type = 0;
  int effect_dmg = 0;

  void Fields(auto& field) {
    field("effect_type", effect_type);
    field("effect_dmg", effect_dmg);
  }
};

struct BattleMonsterSkill {
  // The wire names carry the skill_ prefix although they are nested, so they must be kept as they
  // are.
  std::string skill_name;
  int skill_invoke = 0;
  int skill_effect_invoke = 0;
  int skill_effect_type = 0;
  int skill_effect_target = 0;

  void Fields(auto& field) {
    field("skill_name", skill_name);
    field("skill_invoke", skill_invoke);
    field("skill_effect_invoke", skill_effect_invoke);
    field("skill_effect_type", skill_effect_type);
    field("skill_effect_target", skill_effect_target);
  }
};

struct BattleMonsterSupporter {
  int supporter_id = 0;
  int supporter_dmg = 0;

  void Fields(auto& field) {
    field("supporter_id", supporter_id);
    field("supporter_dmg", supporter_dmg);
  }
};

// One step of the battle. The attacker is given by id, while the defender has no id of its own
// here, just a reaction, a state and a skill.
struct BattleTurn {
  int turn_num = 0;
  int attacker_id = 0;
  int attack_type = 0;
  int attack_dmg = 0;
  bool attack_critical = false;
  int defender_reaction = 0;
  BattleMonsterState attacker_state;
  BattleMonsterState defender_state;
  BattleMonsterSkill attacker_skill;
  BattleMonsterSkill defender_skill;
  // There are exactly two supporter slots, not a list. Both exist in each turn, and an unfilled
  // one has id 0 and damage 0.
  BattleMonsterSupporter support1;
  BattleMonsterSupporter support2;

  void Fields(auto& field) {
    field("turn_num", turn_num);
    field("attacker_id", attacker_id);
    field("attack_type", attack_type);
    field("attack_dmg", attack_dmg);
    field("attack_critical", attack_critical);
    field("defender_reaction", defender_reaction);
    field("attacker_state", attacker_state);
    field("defender_state", defender_state);
    field("attacker_skill", attacker_skill);
    field("defender_skill", defender_skill);
    field("support1", support1);
    field("support2", support2);
  }
};

struct BattleLog {
  bool result = false;
  int get_attribute_id = 0;
  int get_cg_id = 0;
  // A plain vector, not an optional: no monsters and no list look the same.
  std::vector<BattleMonster> monsters;
  int bg_image_id = 0;
  int bgm_id = 0;
  // Kept in vector order; turn_num is a field of its own and is not checked against the position.
  std::vector<BattleTurn> turns;

  void Fields(auto& field) {
    field("result", result);
    field("get_attribute_id", get_attribute_id);
    field("get_cg_id", get_cg_id);
    field("monsters", monsters);
    field("bg_image_id", bg_image_id);
    field("bgm_id", bgm_id);
    field("turns", turns);
  }
};

}  // namespace dovra::trn
