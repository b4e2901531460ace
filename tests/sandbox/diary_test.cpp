/*
 * Checks the diary from both sides: through client calls, where friends' deeds and the account's
 * own appear by day as the clock moves, and through Note directly, where the limit on stored
 * entries is tested. Days are counted back from now, so moving the clock shifts an entry to a
 * higher day number until it drops out. Reading a day also marks its entries as seen.
 */
#include <set>
#include <string>
#include <vector>

#include "sandbox/game/game.h"
#include "sandbox/social_test.h"

namespace sandbox {
namespace {

class DiaryTest : public SocialTest {
 protected:
  Json Day(int days_ago) {
    return client.Call("/diary/get_data", {{"diary_date", days_ago}})["diary_data"];
  }
  // Type and time of each entry, newest first.
  std::vector<std::string> Lines(int days_ago) {
    std::vector<std::string> lines;
    for (const Json& entry : Day(days_ago)) {
      // Dropping 11 characters removes the date and the space: type 4 at "2026-03-31 20:00:00"
      // becomes "4 20:00:00".
      lines.push_back(std::to_string(entry["type_id"].get<int>()) + " " +
                      entry["log_date"].get<std::string>().substr(11));
    }
    return lines;
  }
};

// The friends call each day: at night on duty, in the morning, and for mischief in the afternoon.
// The settled player's evenings end an outing and a job.
TEST_F(DiaryTest, TheFriendsDeedsFillEachOfTheSevenDaysAndLeadToTheirHouses) {
  // At noon the entries of 15:30, 18:00 and 20:00 are still to come, so today has two where a past
  // day has five.
  EXPECT_EQ(Lines(0), (std::vector<std::string>{"5 10:00:00", "3 03:00:00"})) << "noon now";
  for (int day = 1; day < kDiaryDays; ++day) {
    EXPECT_EQ(Lines(day), (std::vector<std::string>{"4 20:00:00", "1 18:00:00", "2 15:30:00",
                                                    "5 10:00:00", "3 03:00:00"}));
  }
  const Json yesterday = Day(1);
  EXPECT_EQ(yesterday[0]["log_date"], "2026-03-31 20:00:00");
  EXPECT_EQ(yesterday[0]["daily_num"], 5);
  std::set<int> visitors;
  for (int day = 0; day < kDiaryDays; ++day) {
    for (const Json& entry : Day(day)) {
      // A uid of 0 marks an entry that leads to no house.
      if (entry["uid"] != 0) visitors.insert(entry["uid"].get<int>());
    }
  }
  EXPECT_GT(visitors.size(), 3u) << "the friends take turns";
  for (const int uid : visitors) {
    EXPECT_EQ(client.Call("/friend/select", User(uid))["player_data"]["id"], uid);
  }

  now += 4 * kHour;  // 16:00
  EXPECT_EQ(Lines(0).front(), "2 15:30:00");
}

TEST_F(DiaryTest, TheAccountsOwnDeedsAreNotedAndKeptForAWeek) {
  const Json house = client.Call("/friend/select", User(Other(kSakura)));
  const int theirs = house["monster_data"][0]["user_monster_id"];
  now += 2 * kHour;  // 14:00, before the afternoon's mischief
  client.Call("/friend/meal", Meal(theirs, kBread));
  client.Call("/monster/meal", Meal(MonsterId(0), kBread));

  const Json today = Day(0);
  // Two entries from the night and morning plus the two meals just given; after 15:30 the mischief
  // would make it five.
  ASSERT_EQ(today.size(), 4u);
  const std::string own = Load()["monster_data"][0]["name"];
  EXPECT_EQ(today[0]["title"], own + "にごはんをあげました");
  EXPECT_EQ(today[0]["type_id"], 5);
  EXPECT_EQ(today[0]["uid"], 0) << "leads nowhere";
  EXPECT_TRUE(today[0]["new_flg"]);
  EXPECT_EQ(today[1]["uid"], Other(kSakura));
  EXPECT_EQ(today[1]["title"].get<std::string>().rfind("さくらの", 0), 0u);
  // The read into today above cleared the flag, so new_flg has to be checked on that first reply.
  EXPECT_FALSE(Day(0)[0]["new_flg"]) << "seen";

  const auto fed = [&](int days_ago) {
    return Day(days_ago).dump().find(own + "にごはんをあげました") != std::string::npos;
  };
  // Six days on, the meal is on the last day that can be asked for; one more day puts it outside
  // the range 0 to kDiaryDays - 1.
  now += 6 * kDay;
  EXPECT_TRUE(fed(6));
  now += kDay;
  for (int day = 0; day < kDiaryDays; ++day) EXPECT_FALSE(fed(day)) << day;
  ExpectRefusedAlone("/diary/get_data", {{"diary_date", kDiaryDays}}, "形式が正しくありません。");
  ExpectRefusedAlone("/diary/get_data", {{"diary_date", -1}}, "形式が正しくありません。");
}

TEST(DiaryRulesTest, AHouseThatManyVisitKeepsItsLatestEntries) {
  const Master master;
  World world;
  const Game game{master, world, Date{kWednesdayNoon}};
  // The loop runs once more than the limit, so entry "0" is pushed out and "1" becomes the first.
  for (int i = 0; i <= kMostDiaryEntries; ++i) Note(game, DiaryType::kCare, std::to_string(i), 2);
  EXPECT_EQ(world.diary.size(), static_cast<size_t>(kMostDiaryEntries));
  EXPECT_EQ(world.diary.front().title, "1");

  // A friend's deed of the night, noted late, is the oldest although stored last.
  const Game night{master, world, Date{kWednesdayNoon - 9 * Date::kHour}};
  // Dated 03:00, nine hours before the rest, this entry is the one dropped from the full diary,
  // although it was added last. "new" then pushes out "1", which leaves "2" in front. Dropping by
  // position alone would keep "night".
  Note(night, DiaryType::kMischief, "night", 3);
  Note(game, DiaryType::kCare, "new", 2);
  EXPECT_EQ(world.diary.front().title, "2");
  EXPECT_FALSE(std::ranges::any_of(world.diary, [](const auto& e) { return e.title == "night"; }));
}

// A player who has just come has no past.
TEST_F(DiaryTest, ANewPlayersDiaryStartsEmpty) {
  Become(Preset::kNewcomer);
  for (int day = 0; day < kDiaryDays; ++day) EXPECT_EQ(Day(day), Json::array());
}

}  // namespace
}  // namespace sandbox
