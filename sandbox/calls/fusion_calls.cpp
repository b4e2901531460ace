/*
 * Answers the fusion and injury treatment calls. Each handler lets the game function do its work
 * and then looks the monsters up again by id, so the reply shows them, and the money, as they are
 * afterwards.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

// Treatments rely on the default result; fusion passes its own outcome.
Json Reply(const Call& call, const std::vector<Monster>& monsters, bool result = true) {
  return {{"monster_data", monsters}, {"money", call.game.world.money}, {"result", result}};
}

}  // namespace

Json MonsterFusion(const Call& call) {
  const int base_id = call.arguments.Int("base_user_monster_id");
  // A failed fusion is still a normal reply: the base monster is sent with result false.
  const bool success = Fuse(call.game, base_id, call.arguments.Int("fusion_user_monster_id"),
                            call.arguments.Int("mst_item_id"), call.roll);
  return Reply(call, {OwnMonster(call.game, base_id)}, success);
}

Json MonsterHeavyInjuryTreatment(const Call& call) {
  const int base_id = call.arguments.Int("user_monster_id");
  TreatSeriousInjury(call.game, base_id, call.arguments.Ids("donor_user_monster_ids"));
  return Reply(call, {OwnMonster(call.game, base_id)});
}

Json MonsterMinorInjuryTreatment(const Call& call) {
  // Kept because the same ids drive both the treatment and the reply, which follows their order.
  const std::vector<int> ids = call.arguments.Ids("user_monster_ids");
  TreatLightInjuries(call.game, ids);
  std::vector<Monster> healed;
  for (const int id : ids) healed.push_back(OwnMonster(call.game, id));
  return Reply(call, healed);
}

}  // namespace sandbox
