#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::Key;

constexpr int kFeedOnce = 101;
constexpr int kSummonOnce = 103;
constexpr int kFeedTwiceToday = 201;
constexpr int kWeekly = 301;
constexpr int kLimited = 402;  // for a year from the first of April

class QuestTest : public SandboxTest {
 protected:
  // Fills `board`, by master id.
  void Check() {
    board.clear();
    const Json reply = client.Call("/quest/check");
    for (const Json& quest : reply["quest_data"]) board[quest["mst_quest_id"]] = quest;
  }
  Json Request(int mst_id) {
    return {{"quest_id", board.at(mst_id)["id"]}, {"mst_quest_id", mst_id}};
  }
  Json Accept(int mst_id) { return client.Call("/quest/accept", Request(mst_id))["quest_data"]; }
  void Feed() { client.Call("/monster/meal", Meal(MonsterId(0), kBread)); }

  std::map<int, Json> board;
};

TEST_F(QuestTest, TheTutorialOpensOneQuestAtATimeAndReportsEachOnce) {
  Become(Preset::kNewcomer);
  Check();
  ASSERT_THAT(board, ElementsAre(Key(1)));
  const Json accepted = Accept(1);
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted[0]["id"], board[1]["id"]);
  EXPECT_EQ(accepted[0]["status"], 1);
  EXPECT_EQ(accepted[0]["limit_date"], "");
  ExpectRefused("/quest/cancel", Request(1), "キャンセルできません");
  ExpectRefused("/quest/accept", {{"quest_id", 1002}, {"mst_quest_id", 2}}, "受け付けていません");

  client.Call("/monster/set_summon", Many({MonsterId(0)}));
  Feed();
  EXPECT_EQ(Load()["quest_complete_count"], 1);
  Check();
  ASSERT_THAT(board, ElementsAre(Key(1), Key(2)));
  EXPECT_EQ(board[1]["status"], 2);
  EXPECT_EQ(board[1]["achievement_flg"], true);
  ExpectRefused("/quest/accept", Request(1), "すでに");

  // The meal before accepting does not count.
  Accept(2);
  Check();
  EXPECT_EQ(board[1]["achievement_flg"], false);
  EXPECT_EQ(board[2]["status"], 1);
  Feed();
  Check();
  EXPECT_THAT(board, ElementsAre(Key(1), Key(2), Key(3)));
  EXPECT_EQ(Load()["money"]["zec"], 1000 + 100 + 200);
}

TEST_F(QuestTest, RewardsGiveRunningMoneyTotalsAndItemGains) {
  Become(Preset::kSettled);
  Check();
  Accept(kSummonOnce);
  Accept(kFeedOnce);
  client.Call("/monster/set_summon", Many({MonsterId(5)}));
  Feed();
  Check();
  Json& first = board[kFeedOnce]["rewards"];
  Json& second = board[kSummonOnce]["rewards"];
  EXPECT_EQ(first["money"]["zec"], 12800 + 300);
  EXPECT_EQ(first["item_data"]["stackItemData"][0]["num"], 1);
  EXPECT_EQ(Held(first["item_data"]["stackItemData"][0]["mst_item_id"]), 11);
  EXPECT_EQ(second["money"], Load()["money"]);
  EXPECT_EQ(second["add_map"], 1);
  EXPECT_EQ(Load()["player_data"]["max_map"], 19);
}

// Money that the balance cannot hold is never wrapped: the reward waits, as a mail's does.
TEST_F(QuestTest, ARewardThatTheMoneyCannotHoldWaits) {
  Become(Preset::kWealthy);
  Check();
  Accept(kFeedOnce);
  Feed();
  const std::string before = server->Dump();
  Check();
  EXPECT_EQ(board[kFeedOnce]["status"], 1);
  EXPECT_EQ(board[kFeedOnce]["achievement_flg"], false);
  EXPECT_EQ(server->Dump(), before);
  EXPECT_EQ(Load()["quest_complete_count"], 1);
}

TEST_F(QuestTest, FiveMayBeAcceptedAndCancellingForgetsTheProgress) {
  Become(Preset::kSettled);
  Check();
  for (const int id : {kFeedTwiceToday, 102, 103, 104, 105}) Accept(id);
  ExpectRefused("/quest/accept", Request(106), "これ以上");
  Feed();
  EXPECT_EQ(client.Call("/quest/cancel", Request(kFeedTwiceToday))["quest_data"][0]["status"], 0);
  Accept(kFeedTwiceToday);
  Feed();
  EXPECT_EQ(Load()["quest_complete_count"], 0);
  Feed();
  EXPECT_EQ(Load()["quest_complete_count"], 1);
}

TEST_F(QuestTest, TimedQuestsRenewOrEndButAnEarnedRewardIsStillPaid) {
  Become(Preset::kSettled);
  Check();
  EXPECT_EQ(Accept(kFeedTwiceToday)[0]["limit_date"], "2026-04-01 23:59:59");
  EXPECT_EQ(Accept(kWeekly)[0]["limit_date"], "2026-04-05 23:59:59");
  Accept(kLimited);
  Feed();
  Feed();

  now += kDay;
  Check();
  EXPECT_EQ(board[kFeedTwiceToday]["achievement_flg"], true);
  Check();
  EXPECT_EQ(board[kFeedTwiceToday]["status"], 0);
  EXPECT_EQ(board[kWeekly]["status"], 1);

  now += 4 * kDay;
  Check();
  EXPECT_EQ(board[kWeekly]["status"], 0);
  EXPECT_EQ(board[kLimited]["status"], 1);
  now += 365 * kDay;  // into the next April
  Check();
  EXPECT_FALSE(board.contains(kLimited));
}

}  // namespace
}  // namespace sandbox
