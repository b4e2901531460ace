/*
 * Lists, accepts and cancels quests. A check pays what is due, opens new quests and then lists
 * them all, in that order, so that one reply shows both the rewards and the quests they opened.
 */
#include <map>
#include <optional>

#include "sandbox/calls/call.h"
#include "sandbox/game/json.h"

namespace sandbox {
namespace {

// `paid` is given only in the one reply that reports the quest as achieved.
Json Listing(const World& world, const Quest& quest, const Rewards* paid = nullptr) {
  // Without a payment the record shows the player's current money and otherwise default rewards,
  // so the field is always there.
  const Rewards rewards = paid ? *paid : Rewards{.money = world.money};
  return {{"id", quest.id},
          {"mst_quest_id", quest.mst_quest_id},
          {"status", quest.status},
          {"accept_date", quest.accept_date},
          {"achievement_date", quest.achievement_date},
          {"limit_date", quest.limit_date},
          {"rewards",
           {{"money", rewards.money}, {"item_data", rewards.items}, {"add_map", rewards.capacity}}},
          {"achievement_flg", paid != nullptr},
          {"new_flg", quest.new_flg}};
}

// AcceptQuest and CancelQuest share a signature, so both routes run through here and reply with a
// list of one.
Json Change(const Call& call, Quest& (*change)(Game, int, int)) {
  const Quest& quest =
      change(call.game, call.arguments.Int("quest_id"), call.arguments.Int("mst_quest_id"));
  return {{"quest_data", Json::array({Listing(call.game.world, quest)})}};
}

}  // namespace

Json QuestCheck(const Call& call) {
  World& world = call.game.world;
  // Keyed by quest id, so the match does not depend on where a quest sits in the list after
  // OpenQuests. If 1 and 2 await a reward and CompleteQuest pays 1 alone, achievement_flg is true
  // for 1 and false for 2.
  std::map<int, Rewards> paid;
  for (Quest& quest : world.quests) {
    if (!AwaitsReward(quest)) continue;
    if (const std::optional<Rewards> rewards = CompleteQuest(call.game, quest)) {
      paid[quest.id] = *rewards;
    }
  }
  // What has just been completed may open further quests.
  OpenQuests(call.game);

  Json listings = Json::array();
  for (Quest& quest : world.quests) {
    // contains is tested first, as paid[...] would insert empty rewards.
    listings.push_back(Listing(world, quest, paid.contains(quest.id) ? &paid[quest.id] : nullptr));
    // Cleared after the listing, so a quest is reported as new once.
    quest.new_flg = false;
  }
  return {{"quest_data", listings}};
}

Json QuestAccept(const Call& call) { return Change(call, AcceptQuest); }

Json QuestCancel(const Call& call) { return Change(call, CancelQuest); }

}  // namespace sandbox
