/*
 * Answers the calls that feed, play with, release, summon and post monsters, and the use of a
 * monster card. Single-monster handlers change the monster through a reference and reply with it,
 * while the summon and duty calls share one loop over a list of ids.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

Json Reply(const std::vector<Monster>& monsters) { return {{"monster_data", monsters}}; }

Monster& Target(const Call& call) {
  return OwnMonster(call.game, call.arguments.Int("user_monster_id"));
}

// The setter and the value are given by the handler, so four routes share this loop. An empty list
// is refused by Ids.
std::vector<Monster> SetEach(const Call& call, void (*set)(Game, Monster&, bool), bool value) {
  std::vector<Monster> changed;
  for (const int id : call.arguments.Ids("user_monster_id")) {
    Monster& monster = OwnMonster(call.game, id);
    set(call.game, monster, value);
    // Copied after the setter has run, so the record shows the new state.
    changed.push_back(monster);
  }
  return changed;
}

}  // namespace

Json MonsterMeal(const Call& call) {
  Monster& monster = Target(call);
  Feed(call.game, monster, call.arguments.Int("mst_item_id"));
  return Reply({monster});
}

Json MonsterPlay(const Call& call) {
  Monster& monster = Target(call);
  Play(call.game, monster);
  return Reply({monster});
}

Json MonsterExile(const Call& call) {
  Release(call.game, call.arguments.Int("user_monster_id"));
  return Json::object();
}

Json ItemUseMonsterCard(const Call& call) {
  // No id is sent for this call; the monster to report is the one that UseMonsterCard returns.
  return Reply({UseMonsterCard(call.game, call.arguments.Int("mst_item_id"))});
}

Json MonsterSetSummon(const Call& call) { return Reply(SetEach(call, SetSummoned, true)); }

Json MonsterCancelSummon(const Call& call) {
  // The changed monsters are dropped: this reply is empty, unlike that of MonsterSetSummon.
  SetEach(call, SetSummoned, false);
  return Json::object();
}

Json MonsterSetEncroachment(const Call& call) {
  SetEach(call, SetOnDuty, true);
  return Json::object();
}

Json MonsterCancelEncroachment(const Call& call) {
  SetEach(call, SetOnDuty, false);
  return Json::object();
}

}  // namespace sandbox
