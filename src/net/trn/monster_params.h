#pragma once

namespace dovra::trn {

// A monster's eight parameters and their caps. The wire sends them flat, among the other fields of
// the monster, so a record reads them with params.Fields(field) in their place.
struct MonsterParams {
  int strength = 0;
  int vitality = 0;
  int communication = 0;
  int dexterity = 0;
  int wariness = 0;
  int agility = 0;
  int mind = 0;
  int luck = 0;
  int max_strength = 0;
  int max_vitality = 0;
  int max_communication = 0;
  int max_dexterity = 0;
  int max_wariness = 0;
  int max_agility = 0;
  int max_mind = 0;
  int max_luck = 0;

  bool operator==(const MonsterParams&) const = default;

  void Fields(auto& field) {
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
  }
};

}  // namespace dovra::trn
