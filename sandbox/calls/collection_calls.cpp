/*
 * Answers with a reduced record for each monster that ReadCollection returns, along with the
 * collection's size from the master data. Each monster is first turned into JSON whole, and the
 * listed fields are then copied over.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

// What the book shows of a monster, under its collection id.
Json Entry(const Monster& monster) {
  // clang-format off
  static constexpr const char* kShown[] = {
      "rarity", "rank", "species_id", "symbol", "attribute", "attribute_flg", "hp", "max_hp",
      "combat_val", "explored_val", "strength", "vitality", "communication", "dexterity",
      "wariness", "agility", "mind", "luck", "max_strength", "max_vitality", "max_communication",
      "max_dexterity", "max_wariness", "max_agility", "max_mind", "max_luck", "attack_name",
      "attack_sp_name"};
  // clang-format on
  const Json whole = monster;
  // The id sent is the collection id; the listed keys must not include "id", or they would
  // overwrite it.
  Json entry = {{"id", monster.collection_id}};
  // at throws for an absent key, so a listed name that the monster's JSON lacks fails the call and
  // sends no null.
  for (const char* key : kShown) entry[key] = whole.at(key);
  return entry;
}

}  // namespace

Json CollectionMonsterGetdata(const Call& call) {
  Json entries = Json::array();
  for (const Monster& monster : ReadCollection(call.game)) entries.push_back(Entry(monster));
  return {
      {"monster_collection_data",
       {{"max_collection_num", CollectionSize(call.game.master)}, {"collection_data", entries}}}};
}

}  // namespace sandbox
