/*
 * Renames, marks and strengthens the player's own monsters. Handlers work on a reference into the
 * world, so a change made through it lasts, and a reply built from the same reference shows the
 * new values.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

Monster& Target(const Call& call) {
  return OwnMonster(call.game, call.arguments.Int("user_monster_id"));
}

Json Reply(const Monster& monster) { return {{"monster_data", {monster}}}; }

// The client sets the mark itself.
Json MarkEach(const Call& call, bool favorite) {
  // Here the key holds a list, while Target reads a single int under the same name.
  for (const int id : call.arguments.Ids("user_monster_id")) {
    OwnMonster(call.game, id).favorite_flg = favorite;
  }
  return Json::object();
}

}  // namespace

Json MonsterRename(const Call& call) {
  Rename(call.game, Target(call), call.arguments.Text("name"));
  return Json::object();
}

Json MonsterSetFavorite(const Call& call) { return MarkEach(call, true); }

Json MonsterCancelFavorite(const Call& call) { return MarkEach(call, false); }

Json MonsterAddParam(const Call& call) {
  const Arguments& in = call.arguments;
  Monster& monster = Target(call);
  // The values go by position, hp first and luck last, so their order must match what
  // AddGrowthPoints takes. All nine keys must be present, even if one stat alone grows.
  AddGrowthPoints(
      monster, {in.Int("hp_add_point"), in.Int("strength_add_point"), in.Int("vitality_add_point"),
                in.Int("communication_add_point"), in.Int("dexterity_add_point"),
                in.Int("wariness_add_point"), in.Int("agility_add_point"), in.Int("mind_add_point"),
                in.Int("luck_add_point")});
  return Reply(monster);
}

Json MonsterAddExp(const Call& call) {
  Monster& monster = Target(call);
  // Stacks allows an empty list, so AddExperience may be called with none.
  AddExperience(call.game, monster, call.arguments.Stacks("stack_items"));
  return Reply(monster);
}

}  // namespace sandbox
