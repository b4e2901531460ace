/*
 * Keeps the player's quest board in step with the master data and the clock, and takes a quest
 * from unaccepted through accepted to complete. OpenQuests lists offers and CloseQuests drops
 * stale entries; deeds then raise the progress of accepted quests until the goal stamps an
 * achievement date, after which CompleteQuest can pay. That achieved stage has no status of its
 * own: the quest is still accepted, with the date set. CloseQuests must have run against the
 * current master data before deeds are counted or rewards paid, because MasterOf dereferences its
 * lookup.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "sandbox/game/find.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

constexpr int kMaxAccepted = 5;

bool IsComplete(const World& world, int mst_quest_id) {
  const Quest* quest = Find(world.quests, &Quest::mst_quest_id, mst_quest_id);
  return quest && quest->status == QuestStatus::kComplete;
}

// An empty limit never passes. The limit itself is still in time: with limit equal to now this is
// false.
bool HasPassed(Date limit, Date now) { return !limit.empty() && limit < now; }

bool IsOpen(Game game, const MstQuest& quest) {
  // The tutorial's quests come one by one, and all the others after them.
  const int previous = std::min(quest.id - 1, kLastTutorialQuest);
  // Quest 1 has previous 0 and needs nothing, quest 3 needs quest 2, and any id above
  // kLastTutorialQuest needs just that last one. A quest missing from the board counts as not
  // complete.
  if (previous > 0 && !IsComplete(game.world, previous)) return false;
  return quest.start_date <= game.now && !HasPassed(quest.end_date, game.now);
}

// The last second at which it can be achieved.
Date Limit(const MstQuest& quest, Date now) {
  // HasPassed treats the limit as still in time, hence the 1 taken off: the next day's first
  // moment must already be too late.
  if (quest.type == QuestType::kDaily) return now.StartOfDay() + (Date::kDay - 1);
  if (quest.type == QuestType::kWeekly) return now.StartOfWeek() + (7 * Date::kDay - 1);
  return quest.end_date;
}

// Both ids must belong to the same entry. The reference points into world.quests, so it must not
// be kept across OpenQuests or CloseQuests, which add, erase and sort there.
Quest& ListedQuest(Game game, int id, int mst_quest_id) {
  Quest* quest = Find(game.world.quests, &Quest::mst_quest_id, mst_quest_id);
  Require(quest && quest->id == id, "その依頼は受け付けていません。");
  Require(quest->status != QuestStatus::kComplete, "その依頼はすでに達成しています。");
  return *quest;
}

const MstQuest& MasterOf(Game game, const Quest& quest) {
  // CloseQuests drops the quests that the master data no longer has.
  return *Find(game.master.quests, &MstQuest::id, quest.mst_quest_id);
}

}  // namespace

bool InTutorial(const World& world) { return !IsComplete(world, kLastTutorialQuest); }

bool AwaitsReward(const Quest& quest) {
  return quest.status == QuestStatus::kAccepted && !quest.achievement_date.empty();
}

void CloseQuests(Game game) {
  // Completed quests go too once their limit has passed, which lets OpenQuests list a daily quest
  // afresh. An achieved but unpaid one stays past its limit, so the reward is not lost.
  std::erase_if(game.world.quests, [&](const Quest& quest) {
    return !Find(game.master.quests, &MstQuest::id, quest.mst_quest_id) ||
           (HasPassed(quest.limit_date, game.now) && !AwaitsReward(quest));
  });
}

void OpenQuests(Game game) {
  auto& quests = game.world.quests;
  for (const MstQuest& offer : game.master.quests) {
    // Skipping listed quests preserves their status and progress, and keeps a completed one from
    // being offered again while it is still on the board.
    if (Find(quests, &Quest::mst_quest_id, offer.id) || !IsOpen(game, offer)) continue;
    // A quest that comes back keeps its id, so a board left open over midnight still works.
    quests.push_back(
        {.id = 1000 + offer.id, .mst_quest_id = offer.id, .limit_date = Limit(offer, game.now)});
  }
  // The client pays rewards out in this order, and keeps the last money total that it meets.
  std::ranges::sort(quests, {}, &Quest::mst_quest_id);
}

Quest& AcceptQuest(Game game, int id, int mst_quest_id) {
  Quest& quest = ListedQuest(game, id, mst_quest_id);
  // A repeated accept returns the quest unchanged, before the limit is counted, so it works even
  // with five accepted.
  if (quest.status == QuestStatus::kAccepted) return quest;
  // Achieved quests still hold the accepted status, so they take up a place until they are paid.
  Require(
      std::ranges::count(game.world.quests, QuestStatus::kAccepted, &Quest::status) < kMaxAccepted,
      "これ以上依頼を受けられません。");
  quest.status = QuestStatus::kAccepted;
  quest.accept_date = game.now;
  return quest;
}

Quest& CancelQuest(Game game, int id, int mst_quest_id) {
  Quest& quest = ListedQuest(game, id, mst_quest_id);
  Require(mst_quest_id > kLastTutorialQuest, "この依頼はキャンセルできません。");
  quest.status = QuestStatus::kUnaccepted;
  // The achievement date has to go along with the progress, or AwaitsReward would be true as soon
  // as the quest was accepted again.
  quest.accept_date = quest.achievement_date = {};
  quest.progress = 0;
  return quest;
}

void CountDeed(Game game, Mission mission) {
  for (Quest& quest : game.world.quests) {
    if (quest.status != QuestStatus::kAccepted || AwaitsReward(quest)) continue;
    const MstQuest& terms = MasterOf(game, quest);
    const auto* goal = Find(game.master.quest_goals, &MstQuestGoal::group_id, terms.goal_group);
    if (!goal || terms.mission != mission) continue;
    // With a goal of 3, the first two deeds leave the date empty and the third sets it. From then
    // on the check above skips the quest, so the date stays that of the deciding deed.
    if (++quest.progress >= goal->value) quest.achievement_date = game.now;
  }
}

// Whether the balances can hold the money that the quest pays.
bool MoneyFits(Game game, int group) {
  const Money& money = game.world.money;
  // Summed in 64 bits over the whole group, since several rewards may pay into one balance:
  // 2147483640 plus 10 must show as too much instead of overflowing an int.
  std::int64_t zec = money.zec, maou_point = money.maou_point, vel_free = money.vel_free;
  for (const MstQuestReward& reward : game.master.quest_rewards) {
    if (reward.group_id != group) continue;
    if (reward.type == RewardType::kZec) zec += reward.amount;
    if (reward.type == RewardType::kMaouPoint) maou_point += reward.amount;
    if (reward.type == RewardType::kFreeVel) vel_free += reward.amount;
  }
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  return zec <= kMost && maou_point <= kMost && vel_free <= kMost;
}

// Returns nullopt before anything is changed if the money does not fit, so the quest can be
// claimed later. Whether the quest awaits its reward is for the caller to check.
std::optional<Rewards> CompleteQuest(Game game, Quest& quest) {
  const int group = MasterOf(game, quest).reward_group;
  if (!MoneyFits(game, group)) return std::nullopt;
  quest.status = QuestStatus::kComplete;
  Money& money = game.world.money;
  Rewards rewards;
  for (const MstQuestReward& reward : game.master.quest_rewards) {
    if (reward.group_id != group) continue;
    switch (reward.type) {
      case RewardType::kStackItem:
        GainItem(game, reward.target_id, reward.amount, rewards.items);
        break;
      case RewardType::kFurniture:
        for (int i = 0; i < reward.amount; ++i)
          GainFurniture(game, reward.target_id, rewards.items);
        break;
      case RewardType::kZec:
        money.zec += reward.amount;
        break;
      case RewardType::kMaouPoint:
        money.maou_point += reward.amount;
        break;
      case RewardType::kFreeVel:
        money.vel_free += reward.amount;
        break;
      case RewardType::kCapacity:
        rewards.capacity += reward.amount;
        break;
    }
  }
  game.world.player.max_map += rewards.capacity;
  // Taken after the loop, so this is the new total balance and not the amount gained.
  rewards.money = money;
  return rewards;
}

}  // namespace sandbox
