#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "sandbox/content.h"
#include "sandbox/game/game.h"
#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"
#include "sandbox/sandbox_test.h"
#include "sandbox/shared_records.h"
#include "sandbox/social_test.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::Not;

TEST_F(SocialTest, APlayerMeetsFriendsApplicantsAndABlacklistAndTheCountsAgree) {
  const Json world = Load();
  const Json friends = List(kFriends);
  EXPECT_GT(friends.size(), 9u);
  EXPECT_EQ(world["player_data"]["friend_num"], friends.size());
  EXPECT_EQ(world["friend_request_count"], 3);
  EXPECT_EQ(ListIds(kReceived).size(), 3u);
  EXPECT_THAT(ListIds(kSent), testing::ElementsAre(Other(kApplied)));
  EXPECT_EQ(ListIds(kBlocklist).size(), 2u);

  // Names and comments are the players' own text, tags and all.
  const auto tagged = std::ranges::find(friends, Other(kTagged),
                                        [](const Json& row) { return row["id"].get<int>(); });
  ASSERT_NE(tagged, friends.end());
  EXPECT_EQ((*tagged)["name"], "<size=80>X");
  EXPECT_EQ((*tagged)["list_type_id"], kFriends);

  // One more applies a few minutes into play.
  now += 5 * 60;
  EXPECT_EQ(Load()["friend_request_count"], 4);
  EXPECT_THAT(ListIds(kReceived), Contains(Other(kLate)));
}

TEST_F(SocialTest, AnApplicationIsAcceptedALittleLaterAndAcceptingRaisesBothCounts) {
  const Json found = client.Call("/friend/search", User(Other(kAccepter)))["friend_list_data"];
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]["list_type_id"], 0);
  client.Call("/friend/apply", User(Other(kAccepter), true));
  EXPECT_THAT(ListIds(kSent), Contains(Other(kAccepter)));
  EXPECT_THAT(ListIds(kFriends), Not(Contains(Other(kAccepter))));
  now += 2 * 60;
  EXPECT_THAT(ListIds(kFriends), Contains(Other(kAccepter)));
  EXPECT_THAT(ListIds(kSent), Not(Contains(Other(kAccepter))));

  // At 15 friends the house holds one rank more, as the client works it out too.
  const Json before = Load()["player_data"];
  ASSERT_EQ(before["friend_num"], 13);
  const std::vector<int> applicants = ListIds(kReceived);
  client.Call("/friend/accept", User(applicants[0], true));
  client.Call("/friend/accept", User(applicants[1], true));
  client.Call("/friend/accept", User(applicants[2], false));
  const Json after = Load();
  EXPECT_EQ(after["player_data"]["friend_num"], 15);
  EXPECT_EQ(after["player_data"]["max_map"], before["max_map"].get<int>() + 1);
  EXPECT_EQ(after["friend_request_count"], 0);
  EXPECT_THAT(ListIds(kFriends), Not(Contains(applicants[2])));
}

TEST_F(SocialTest, TwoPlayersBefriendEndAndBlacklistInOneStepEach) {
  int them = 0;
  TinyClient other = Newcomer(&them);
  const int friends = Load()["player_data"]["friend_num"];
  client.Call("/friend/apply", User(them, true));
  other.Call("/friend/accept", User(me, true));
  EXPECT_EQ(Load()["player_data"]["friend_num"], friends + 1);
  EXPECT_EQ(other.Call("/main/get_data_user")["player_data"]["friend_num"], friends + 1);

  // A player's blacklist keeps either from visiting the other.
  other.Call("/friend/bracklist_set", User(me));
  EXPECT_EQ(Load()["player_data"]["friend_num"], friends);
  EXPECT_THAT(ListIds(kFriends), Not(Contains(them)));
  ExpectRefusedAlone("/friend/select", User(them), "訪問できません");
  ExpectRefusedAlone("/friend/apply", User(them, true), "申請できません");
  other.Call("/friend/bracklist_release", User(me));
  client.Call("/friend/select", User(them));

  client.Call("/friend/apply", User(them, true));
  other.Call("/friend/accept", User(me, true));
  client.Call("/friend/insulation", User(them));
  EXPECT_EQ(other.Call("/main/get_data_user")["player_data"]["friend_num"], friends);
}

TEST_F(SocialTest, EachRefusalLeavesBothPlayersAsTheyWere) {
  const struct {
    const char* path;
    Json request;
    const char* reason;
  } kRefusals[] = {
      {"/friend/apply", User(me, true), "自分自身"},
      {"/friend/apply", User(Other(kSakura), true), "すでに友だち"},
      {"/friend/apply", User(Other(kApplied), true), "すでに申請"},
      {"/friend/apply", User(Other(kApplicant), true), "申請が届いて"},
      {"/friend/apply", User(Other(kBlocked), true), "申請できません"},
      // One who is not to be found is not to be applied to either, knowing the id or not.
      {"/friend/apply", User(Other(kHidden), true), "申請できません"},
      {"/friend/apply", User(999999, true), "見つかりません"},
      {"/friend/apply", User(Other(kStranger), false), "申請は見つかりません"},
      // Not yet made, it cannot be answered.
      {"/friend/accept", User(Other(kLate), true), "申請は見つかりません"},
      {"/friend/accept", User(Other(kApplied), true), "申請は見つかりません"},
      {"/friend/insulation", User(Other(kStranger)), "友だちではありません"},
      {"/friend/bracklist_set", User(Other(kApplicant)), "友だちではありません"},
      {"/friend/bracklist_release", User(Other(kSakura)), "ブラックリストにいません"},
      {"/friend/select", User(Other(kHidden)), "訪問できません"},
      {"/friend/select", User(Other(kBlocked)), "訪問できません"},
      {"/friend/select", User(me), "自分自身"},
      {"/friend/get_list", {{"type", 5}}, "形式"},
  };
  for (const auto& refusal : kRefusals) {
    ExpectRefusedAlone(refusal.path, refusal.request, refusal.reason);
  }
}

// A row of the search offers an application, so it finds nobody to whom one would be refused.
TEST_F(SocialTest, TheSearchFindsOnlyThoseWhoWantToBeFoundAndCanBeAppliedTo) {
  int them = 0;
  TinyClient other = Newcomer(&them);
  client.Call("/friend/apply", User(them, true));
  other.Call("/friend/accept", User(me, true));
  other.Call("/friend/bracklist_set", User(me));

  std::vector<int> everyone = others;
  everyone.insert(everyone.end(), {them, me, 0, 999999});
  std::vector<int> found;
  for (const int id : everyone) {
    const Json rows = client.Call("/friend/search", User(id))["friend_list_data"];
    if (rows.empty()) continue;
    found.push_back(id);
    EXPECT_EQ(rows[0]["list_type_id"], 0);
    client.Call("/friend/apply", User(id, true));
  }
  // Not the friends, the applicants, the one applied to, the hidden one or either blacklist.
  EXPECT_THAT(found, testing::ElementsAre(Other(kAccepter), Other(kLate), Other(kStranger)));
}

TEST_F(SocialTest, AtMostTenApplicationsWait) {
  std::vector<int> ids;
  for (int i = 0; i < 10; ++i) {
    int id = 0;
    Newcomer(&id);
    ids.push_back(id);
  }
  // One is pending from the start.
  for (int i = 0; i < 9; ++i) client.Call("/friend/apply", User(ids[i], true));
  ExpectRefusedAlone("/friend/apply", User(ids[9], true), "これ以上");
  client.Call("/friend/apply", User(ids[0], false));
  client.Call("/friend/apply", User(ids[9], true));
}

TEST_F(SocialTest, AVisitorFeedsAndPlaysOnlyInAFriendsHouse) {
  // A friend with visits off is still a friend.
  const Json house = client.Call("/friend/select", User(Other(kShy)));
  EXPECT_EQ(house["player_data"]["id"], Other(kShy));
  // The host's record holds the friendship of the two, as their row in the friend list does.
  EXPECT_EQ(house["player_data"]["friendship"], 60);
  EXPECT_EQ(house["item_data"]["stackItemData"], Json::array());
  ASSERT_FALSE(house["room_data"].empty());
  const Json monster = house["monster_data"][0];
  const int id = monster["user_monster_id"];
  const int breads = Held(kBread);
  const Json fed = client.Call("/friend/meal", Meal(id, kBread));
  EXPECT_EQ(fed["player_data"]["id"], Other(kShy));
  EXPECT_EQ(fed["player_data"]["friendship"], 60);
  EXPECT_EQ(fed["monster_data"][0]["user_monster_id"], id);
  EXPECT_GT(fed["monster_data"][0]["satiety"], monster["satiety"]);
  EXPECT_EQ(Held(kBread), breads - 1);
  EXPECT_EQ(client.Call("/friend/select", User(Other(kShy)))["monster_data"][0]["satiety"],
            fed["monster_data"][0]["satiety"]);
  client.Call("/friend/play", One(id));

  // A diary may lead into a stranger's house, but its monsters are not the visitor's to care for.
  const Json strangers = client.Call("/friend/select", User(Other(kStranger)));
  EXPECT_EQ(strangers["player_data"]["friendship"], 0);
  const int theirs = strangers["monster_data"][0]["user_monster_id"];
  ExpectRefusedAlone("/friend/meal", Meal(theirs, kBread), "友だちのモンスター");
  ExpectRefusedAlone("/friend/play", One(theirs), "友だちのモンスター");
  ExpectRefusedAlone("/friend/meal", Meal(MonsterId(0), kBread), "友だちのモンスター");
  ExpectRefusedAlone("/friend/meal", Meal(id, 540000), "");
}

// The house that a visit shows counts the day's plays as the next play does, or the client would
// refuse a play that the server allows.
TEST_F(SocialTest, AFriendsMonsterTiresAfterTenPlaysADayAndAVisitOnALaterDayShowsItRested) {
  const auto house = [&] { return client.Call("/friend/select", User(Other(kSakura))); };
  const Json monster = house()["monster_data"][0];
  const int id = monster["user_monster_id"];
  for (int plays = monster["friend_play_limit"]; plays < 10; ++plays) {
    client.Call("/friend/play", One(id));
  }
  EXPECT_EQ(house()["monster_data"][0]["friend_play_limit"], 10);
  ExpectRefusedAlone("/friend/play", One(id), "あそびつかれて");

  // A week later the count starts afresh, but the monster, left unfed, is too hungry to play.
  now += 7 * 24 * 60 * 60;
  EXPECT_EQ(house()["monster_data"][0]["friend_play_limit"], 0);
  ExpectRefusedAlone("/friend/play", One(id), "空腹");
  client.Call("/friend/meal", Meal(id, kBread));
  client.Call("/friend/play", One(id));
  EXPECT_EQ(house()["monster_data"][0]["friend_play_limit"], 1);
}

TEST_F(SocialTest, MonsterIdsDifferFromEveryOtherAccounts) {
  std::set<int> ids;
  const Json own = Load();
  for (const Json& monster : own["monster_data"]) ids.insert(monster["user_monster_id"].get<int>());
  for (const Seed seed : {kSakura, kStranger}) {
    const Json house = client.Call("/friend/select", User(Other(seed)));
    for (const Json& monster : house["monster_data"]) {
      EXPECT_TRUE(ids.insert(monster["user_monster_id"].get<int>()).second);
    }
  }
}

// The others are made once for a database, and what players share is kept with the accounts.
class OthersKeptTest : public SandboxTest {};

TEST_F(OthersKeptTest, WhatPlayersShareSurvivesARestartAndTheOthersAreMadeOnce) {
  const std::string folder = testing::TempDir() + "others-" + std::to_string(getpid());
  Start(folder);
  const Identity identity = Become(Preset::kSettled);
  const std::vector<int> others = server->Others();
  client.Call("/friend/apply", User(others[kAccepter], true));
  const Json friends = client.Call("/friend/get_list", {{"type", 1}});

  Start(folder);
  client.Login(identity);
  EXPECT_EQ(server->Others(), others);
  EXPECT_EQ(client.Call("/friend/get_list", {{"type", 1}}), friends);
  now += 2 * 60;
  EXPECT_EQ(client.Call("/friend/get_list", {{"type", 1}})["friend_list_data"].size(),
            friends["friend_list_data"].size() + 1);
  server.reset();
  std::filesystem::remove_all(folder);
}

// Players whose lists can be filled, which the seeded ones cannot reach.
class Town : public Neighbours {
 public:
  explicit Town(int players = 0) {
    for (int i = 0; i < players; ++i) worlds_[AddPlayer()].player.style_id = 1;
  }
  MemorySociety& society() override { return society_; }
  World* Find(int user_id) override {
    const auto found = worlds_.find(user_id);
    return found == worlds_.end() ? nullptr : &found->second;
  }
  int AddPlayer() override {
    const int id = static_cast<int>(worlds_.size()) + 1;
    worlds_[id].player.id = id;
    return id;
  }
  Json Everything() {
    Json all = society_.Dump();
    for (const auto& [id, world] : worlds_) all["worlds"].push_back(world);
    return all;
  }

 private:
  std::map<int, World> worlds_;
  MemorySociety society_;
};

TEST(OthersTest, EachOfTheOthersHousesKeepsTheLayoutRules) {
  const Content content(DOVRA_CONTENT_DIR);
  Town town;
  const Date now{kWednesdayNoon};
  SeedOthers(content.master(), town, now);
  ASSERT_FALSE(town.society().Others().empty());
  for (const int id : town.society().Others()) {
    World& world = *town.Find(id);
    EXPECT_NO_THROW(ChangeLayout({content.master(), world, now}, {}, {})) << world.player.name;
    EXPECT_FALSE(InTutorial(world));
  }
}

TEST(FriendRulesTest, FullListsRefuseApplicationsAndAcceptsOfEitherSide) {
  const Master master;
  Town town(3);
  World& mine = *town.Find(1);
  const Game game{master, mine, Date{kWednesdayNoon}, &town};
  town.society().AddApplication({.from = 3, .to = 1, .date = Date{kWednesdayNoon}});
  const struct {
    int full;  // whose list is full
    std::function<void()> call;
    const char* reason;
  } kCases[] = {
      {1, [&] { Apply(game, 2); }, "友だちがいっぱいです。"},
      {2, [&] { Apply(game, 2); }, "そのプレイヤーの友だちがいっぱいです。"},
      {1, [&] { Answer(game, 3, true); }, "友だちがいっぱいです。"},
      {3, [&] { Answer(game, 3, true); }, "そのプレイヤーの友だちがいっぱいです。"},
  };
  for (const auto& refusal : kCases) {
    Player& full = town.Find(refusal.full)->player;
    full.friend_num = full.max_friends;
    const Json before = town.Everything();
    try {
      refusal.call();
      ADD_FAILURE() << refusal.reason;
    } catch (const Refusal& error) {
      EXPECT_STREQ(error.what(), refusal.reason);
    }
    EXPECT_EQ(town.Everything(), before) << refusal.reason;
    full.friend_num = 0;
  }
  // A refusal of the application needs no room.
  mine.player.friend_num = mine.player.max_friends;
  Answer(game, 3, false);
  EXPECT_TRUE(town.society().ApplicationsTo(1).empty());

  // The last place of each list is still taken.
  town.society().AddApplication({.from = 3, .to = 1, .date = Date{kWednesdayNoon}});
  for (const int id : {1, 2, 3}) {
    Player& player = town.Find(id)->player;
    player.friend_num = player.max_friends - 1;
  }
  Apply(game, 2);
  Answer(game, 3, true);
  EXPECT_EQ(mine.player.friend_num, mine.player.max_friends);
  EXPECT_EQ(town.Find(3)->player.friend_num, town.Find(3)->player.max_friends);
}

}  // namespace
}  // namespace sandbox
