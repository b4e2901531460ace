/*
 * Handlers for outings and workshop jobs, which read the call's arguments, hand them to the game's
 * rules and shape the result as JSON. The three job starts build a JobOrder with Order, add the
 * bases or pieces of their kind and finish through Started. Data goes into one-element vectors
 * because the replies hold lists.
 */
#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

Json Started(const Call& call, const JobOrder& order) {
  const std::vector<MakingData> jobs = {StartJob(call.game, order).data};
  return {{"making_data", jobs}};
}

JobOrder Order(const Call& call, RecipeType type) {
  return {.type = type,
          .recipe_item_id = call.arguments.Int("mst_item_id"),
          .recipe_id = call.arguments.Int("recipe_id"),
          .support_item_id = call.arguments.Int("support_mst_item_id")};
}

}  // namespace

Json ExplorationStart(const Call& call) {
  const Arguments& arguments = call.arguments;
  Monster& monster = OwnMonster(call.game, arguments.Int("user_monster_id"));
  const Outing& out =
      StartExploration(call.game, monster, arguments.Int("exploration_mode"),
                       arguments.Int("exploration_place_id"), arguments.Int("mst_item_id"));
  const std::vector<ExplorationData> explorations = {out.data};
  return {{"exploration_data", explorations}, {"money", call.game.world.money}};
}

Json ExplorationEnd(const Call& call) {
  Monster& monster = OwnMonster(call.game, call.arguments.Int("user_monster_id"));
  // Checked before EndExploration, so that a refused item does not end the outing.
  Require(call.arguments.Int("mst_item_id") == 0, "そのアイテムはここでは使えません。");
  const Ended ended = EndExploration(call.game, monster);
  // Copied after EndExploration through the reference, so the reply shows the monster as the
  // ending left it.
  const std::vector<Monster> monsters = {monster};
  return {{"item_data", ended.gains}, {"monster_data", monsters}};
}

Json MakeItemStart(const Call& call) {
  JobOrder order = Order(call, RecipeType::kMake);
  order.pieces = call.arguments.List("user_furniture_ids");
  return Started(call, order);
}

Json StrengthenItemStart(const Call& call) {
  JobOrder order = Order(call, RecipeType::kStrengthen);
  // 0 means no base was chosen and leaves bases empty, not {0}; 57 gives {57}.
  if (const int base = call.arguments.Int("base_user_furniture_id"); base != 0) {
    order.bases = {base};
  }
  order.pieces = call.arguments.List("user_furniture_ids");
  return Started(call, order);
}

Json DisintegrateItemStart(const Call& call) {
  JobOrder order = Order(call, RecipeType::kDisintegrate);
  order.bases = call.arguments.List("base_user_furniture_ids");
  return Started(call, order);
}

Json MakeItemEnd(const Call& call) {
  // The dice are passed here and not at the start: StartJob gets just the game and the order.
  const Ended ended = EndJob(call.game, call.arguments.Int("make_id"), call.roll);
  return {{"item_data", ended.gains}, {"result", ended.result}};
}

}  // namespace sandbox
