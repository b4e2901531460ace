/*
 * Sends the player's whole state, and handles the login bonus, the making of a character and
 * reincarnation. PlayerMake ends in AllData, so its reply already contains the character just
 * made.
 */
#include <algorithm>

#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"

namespace sandbox {

Json AllData(const Call& call) {
  // Has to come first, since everything below is read from the world that Tick brings up to date.
  Tick(call.game);
  const World& world = call.game.world;
  std::vector<ExplorationData> explorations;
  // Just the data part of an outing goes to the client, and likewise of a job below.
  for (const Outing& out : world.outings) explorations.push_back(out.data);
  std::vector<MakingData> jobs;
  for (const Job& job : world.jobs) jobs.push_back(job.data);
  return {{"player_data", world.player},
          {"money", world.money},
          {"comment_data", world.comments},
          {"monster_data", world.monsters},
          {"exploration_data", explorations},
          {"item_data", world.items},
          {"room_data", world.rooms},
          {"room_function_data", RoomFunctions(call.game)},
          {"making_data", jobs},
          {"friend_request_count", PendingApplications(call.game)},
          {"post_receipt_count", Inbox(call.game).size()},
          {"quest_complete_count", std::ranges::count_if(world.quests, AwaitsReward)},
          {"setting_data",
           {{"medical_expense_zec", kMedicalExpense}, {"max_parallel_make_num", kMaxParallelJobs}}},
          {"user_setting_data", world.setting}};
}

Json LoginBonus(const Call& call) {
  // item_data carries what was gained, not the full stock that AllData sends under the same key.
  const Items gains = TakeLoginBonus(call.game);
  return {{"player_data", call.game.world.player},
          {"item_data", gains},
          {"monster_data", Json::array()}};
}

Json PlayerMake(const Call& call) {
  MakeCharacter(call.game, call.arguments.Text("name"), call.arguments.Int("style_id"));
  return AllData(call);
}

Json PlayerTrans(const Call& call) {
  // The key must be present and zero; another value gets its own message and not kMalformed.
  Require(call.arguments.Int("trans_mst_item_id") == 0, "そのアイテムはここでは使えません。");
  const int chance = OfferForReincarnation(call.game, call.arguments.Int("support_mst_item_id"),
                                           call.arguments.Int("user_monster_id"));
  // The chance is in ten-thousandths, so 2500 succeeds one time in four. It is rolled once and
  // kept, so that Reincarnate and the reply agree.
  const bool success = call.roll(chance);
  Reincarnate(call.game.world.player, success);
  return {{"result", success}, {"player_data", call.game.world.player}};
}

}  // namespace sandbox
