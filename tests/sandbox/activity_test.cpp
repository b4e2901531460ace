/*
 * Plays outings and workshop jobs against the sandbox server through its client, then checks two
 * rules directly without either. Become sets up a preset player, now is the clock that a test
 * moves by hand, and Load reads the state back after a call. Both activities run the same way: a
 * start call takes the costs and records an end_date, and an end call pays out once that time has
 * come. Refusals are recognised by a piece of their text, so a case has to get past the checks
 * made before the one it is meant for.
 */
#include "sandbox/content.h"
#include "sandbox/game/game.h"
#include "sandbox/game/presets.h"
#include "sandbox/game/refusal.h"
#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

constexpr int kForest = 1, kCave = 2, kLake = 3, kMeadow = 4, kBackGarden = 99999;
constexpr int kShort = 1, kNormal = 2, kLong = 3;
constexpr int kShoes = 700000;                       // 70 % of the time remains
constexpr int kHourglass = 1600000;                  // saves 30 % of the time
constexpr int kGloves = 1600100, kHammer = 1600200;  // the making lock, the base lock
constexpr int kTwig = 1400000, kIron = 1400100, kWax = 1400200, kCrystal = 1400300;
constexpr int kCandlestick = 40001;
constexpr int kBlueprint = 1300000, kSoupRecipe = 1300100, kTakeApart = 2200000;
constexpr int kSoup = 500400, kBone = 500300, kPudding = 500500;

Json Explore(int monster_id, int place_id, int mode, int item_id = 0) {
  return {{"user_monster_id", monster_id},
          {"exploration_mode", mode},
          {"exploration_place_id", place_id},
          {"mst_item_id", item_id}};
}
Json Home(int monster_id) { return {{"user_monster_id", monster_id}, {"mst_item_id", 0}}; }

// The pieces are the player's own furniture ids, not master ids. Support 0 stands for no support
// item, here and in the two builders below.
Json Make(int recipe_item, int recipe, std::vector<int> pieces = {}, int support = 0) {
  return {{"mst_item_id", recipe_item},
          {"user_furniture_ids", pieces},
          {"recipe_id", recipe},
          {"support_mst_item_id", support}};
}
Json Strengthen(int base, int support = 0) {
  return {{"base_user_furniture_id", base},
          {"mst_item_id", kBlueprint},
          {"user_furniture_ids", Json::array()},
          {"recipe_id", 1},
          {"support_mst_item_id", support}};
}
Json TakeApart(std::vector<int> bases, int support = 0) {
  return {{"base_user_furniture_ids", bases},
          {"mst_item_id", kTakeApart},
          {"recipe_id", 1},
          {"support_mst_item_id", support}};
}
Json End(int job_id) { return {{"make_id", job_id}}; }

// The stack gains of a reply, by item.
std::map<int, int> Stacks(const Json& reply) {
  // A later entry for the same item replaces an earlier one; amounts are not added up. Comparing
  // the whole map also catches a gain that was not expected.
  std::map<int, int> stacks;
  for (const Json& stack : reply["item_data"]["stackItemData"]) {
    stacks[stack["mst_item_id"]] = stack["num"];
  }
  return stacks;
}

class ActivityTest : public SandboxTest {
 protected:
  // Ids of the pieces of one kind that lie in storage, which is room 0, in the order of the reply.
  // The list is empty when there are none, and at(0) on it then throws.
  std::vector<int> FreePieces(int mst_furniture_id) {
    std::vector<int> ids;
    // The reply needs a name of its own: a loop straight over a part of Load() could run on a
    // temporary that is already destroyed.
    const Json world = Load();
    for (const Json& piece : world["item_data"]["furnitureItemData"]) {
      if (piece["mst_furniture_item_id"] == mst_furniture_id &&
          piece["placement"]["room_id"] == 0) {
        ids.push_back(piece["id"]);
      }
    }
    return ids;
  }
  int PlacedPiece(int mst_furniture_id) {
    const Json world = Load();
    for (const Json& piece : world["item_data"]["furnitureItemData"]) {
      if (piece["mst_furniture_item_id"] == mst_furniture_id &&
          piece["placement"]["room_id"] != 0) {
        return piece["id"];
      }
    }
    return 0;
  }
  // Starts a job and returns its id for End. The reply lists the new job alone, even when another
  // is running, hence the size of 1.
  int StartJob(const std::string& path, const Json& request) {
    const Json jobs = client.Call(path, request)["making_data"];
    EXPECT_EQ(jobs.size(), 1u);
    return jobs[0]["id"];
  }
};

TEST_F(ActivityTest, TheSettledPlayerHasAnOutingAndAJobThatEndWithinMinutes) {
  Become(Preset::kSettled);
  const Json world = Load();
  ASSERT_EQ(world["exploration_data"].size(), 1u);
  EXPECT_EQ(world["exploration_data"][0]["user_monster_id"], MonsterId(12));
  EXPECT_EQ(world["exploration_data"][0]["end_date"], "2026-04-01 12:03:00");
  ASSERT_EQ(world["making_data"].size(), 1u);
  EXPECT_EQ(world["making_data"][0]["end_date"], "2026-04-01 12:02:00");

  // Three minutes bring the clock to 12:03:00, the very end of the outing and a minute past that
  // of the job, so both can be closed.
  now += 3 * 60;
  const Json home = client.Call("/monster/exploration_end", Home(MonsterId(12)));
  EXPECT_EQ(Stacks(home), (std::map<int, int>{{kTwig, 1}, {kCrystal, 1}}));
  EXPECT_EQ(home["monster_data"][0]["summon"], true);
  const Json done = client.Call("/make/make_item_end", End(world["making_data"][0]["id"]));
  EXPECT_EQ(done["result"], true);
  EXPECT_EQ(Stacks(done), (std::map<int, int>{{kSoup, 2}}));
  EXPECT_EQ(Load()["exploration_data"], Json::array());
  EXPECT_EQ(Load()["making_data"], Json::array());
}

TEST_F(ActivityTest, AnOutingTakesItsCostsAndEndsOnceWithWhatItFound) {
  Become(Preset::kSettled);
  const int id = MonsterId(1);
  const Json started =
      client.Call("/monster/exploration_start", Explore(id, kForest, kNormal, kShoes));
  ASSERT_EQ(started["exploration_data"].size(), 1u);
  // The normal outing to the forest lasts 60 minutes, of which the shoes leave 70 %, that is 42.
  // One of three pairs is used up, and the 50 ZEC are paid at the start.
  EXPECT_EQ(started["exploration_data"][0]["end_date"], "2026-04-01 12:42:00");
  EXPECT_EQ(started["exploration_data"][0]["place_id"], kForest);
  EXPECT_EQ(started["money"]["zec"], 12800 - 50);
  EXPECT_EQ(Held(kShoes), 2);
  ExpectRefused("/monster/meal", Meal(id, kBread), "おでかけ中");
  ExpectRefused("/monster/cancel_summon", Many({id}), "おでかけ中");
  ExpectRefused("/monster/exile", One(id), "おでかけ中");

  now += 42 * 60 - 2;
  ExpectRefused("/monster/exploration_end", Home(id), "まだ");
  now += 1;  // a second early is near enough
  const Json home = client.Call("/monster/exploration_end", Home(id));
  EXPECT_EQ(Stacks(home), (std::map<int, int>{{kTwig, 2}, {kCrystal, 2}}));
  EXPECT_EQ(home["monster_data"][0]["stamina"], 100 - 20);  // no rest while out
  EXPECT_EQ(Held(kTwig), 10 + 2);

  // A reply that was lost is given again, and nothing twice.
  const Json again = client.Call("/monster/exploration_end", Home(id));
  EXPECT_EQ(again["item_data"], home["item_data"]);
  EXPECT_EQ(Held(kTwig), 10 + 2);
  ExpectRefused("/monster/exploration_end", Home(MonsterId(3)), "おでかけしていません");
}

TEST_F(ActivityTest, AnOutingIsRefusedForWhatTheClientDisables) {
  Become(Preset::kSettled);
  // This monster could go to the forest, so a case that sends it fails by its place, mode, cost or
  // item.
  const int ready = MonsterId(1);
  // The back garden is known but closed at present, while 4444 is no place at all. Mode 4 lies
  // past the last of the three modes and counts as a malformed request.
  const struct {
    Json request;
    const char* reason;
  } kCases[] = {
      {Explore(999999, kForest, kShort), "見つかりません"},
      {Explore(MonsterId(12), kForest, kShort), "すでにおでかけ中"},
      {Explore(MonsterId(4), kCave, kShort), "探索値が足りません"},
      {Explore(MonsterId(5), kForest, kShort), "使役していません"},
      {Explore(ready, kBackGarden, kShort), "今はその場所へ"},
      {Explore(ready, 4444, kShort), "その場所は見つかりません"},
      {Explore(ready, kForest, 4), "形式"},
      {Explore(ready, kCave, kShort), "ランクが足りません"},
      {Explore(MonsterId(0), kCave, kShort), "ゴロタンはこの場所へ"},
      {Explore(ready, kLake, kLong), "必要なZECが足りません"},
      {Explore(ready, kForest, kShort, kBread), "使えません"},
      {Explore(ready, kForest, kShort, kHourglass), "使えません"},
  };
  for (const auto& [request, reason] : kCases) {
    ExpectRefused("/monster/exploration_start", request, reason);
  }

  // These two must be summoned first; otherwise they would be turned away like monster 5, and
  // rank, exploration value and injury would go untested.
  client.Call("/monster/set_summon", Many({MonsterId(6), MonsterId(13)}));
  ExpectRefused("/monster/exploration_start", Explore(MonsterId(6), kCave, kShort),
                "探索値が高すぎます");
  ExpectRefused("/monster/exploration_start", Explore(MonsterId(6), kMeadow, kShort),
                "ランクが高すぎます");
  ExpectRefused("/monster/exploration_start", Explore(MonsterId(13), kForest, kShort), "けが");

  // The cave asks to hold a bone.
  for (int i = 0; i < 10; ++i) client.Call("/monster/meal", Meal(MonsterId(3), kBone));
  ExpectRefused("/monster/exploration_start", Explore(MonsterId(3), kCave, kShort),
                "必要なほねつき肉の数が足りません");

  // The lake is open from 8:00 to 23:00, until the end of March 2027.
  now += 11 * kHour + 1;
  // The clock stands at 23:00:01, a second past closing; nine hours more make it 08:00:01.
  ExpectRefused("/monster/exploration_start", Explore(ready, kLake, kShort), "今の時間は");
  now += 9 * kHour;
  client.Call("/monster/meal", Meal(ready, kBread));  // hungry by now
  client.Call("/monster/exploration_start", Explore(ready, kLake, kShort));
  // A year after the start, at noon: the hours fit but the period has ended. The monster is hungry
  // by then too, so the period is checked before hunger.
  now = kWednesdayNoon + 365 * kDay;
  ExpectRefused("/monster/exploration_start", Explore(MonsterId(3), kLake, kShort), "期間");
  // One pudding makes the monster fit to go again, where bread would cure the hunger and leave it
  // sulky.
  client.Call("/monster/meal", Meal(MonsterId(3), kPudding));
  client.Call("/monster/exploration_start", Explore(MonsterId(3), kForest, kShort));
}

TEST_F(ActivityTest, AHungryOrSulkyMonsterStaysHome) {
  Become(Preset::kSettled);
  const int id = MonsterId(1);
  // After 30 hours both satiety and mood are too low. Hunger is reported first; bread cures that
  // alone, and then the mood stands in the way.
  now += 30 * kHour;
  ExpectRefused("/monster/exploration_start", Explore(id, kForest, kShort), "空腹のため");
  client.Call("/monster/meal", Meal(id, kBread));
  ExpectRefused("/monster/exploration_start", Explore(id, kForest, kShort), "ごきげんななめ");
}

TEST_F(ActivityTest, ASupportItemMustBeHeld) {
  Become(Preset::kSettled);
  // The preset holds three pairs of shoes, so the fourth outing finds none left.
  for (const int index : {1, 2, 4}) {
    client.Call("/monster/exploration_start", Explore(MonsterId(index), kForest, kShort, kShoes));
  }
  ExpectRefused("/monster/exploration_start", Explore(MonsterId(3), kForest, kShort, kShoes),
                "アイテムが足りません");
}

TEST_F(ActivityTest, ALongOutingLeavesAMonsterTired) {
  Become(Preset::kSettled);
  const int id = MonsterId(3);
  client.Call("/monster/exploration_start", Explore(id, kCave, kLong));
  EXPECT_EQ(Held(kBone), 10);  // asked for, not taken
  // At 18:00 the lake is open, so its long outing fails for stamina alone; the cheaper long one to
  // the forest still fits what is left.
  now += 6 * kHour;
  EXPECT_EQ(Stacks(client.Call("/monster/exploration_end", Home(id))),
            (std::map<int, int>{{kCrystal, 3}}));
  ExpectRefused("/monster/exploration_start", Explore(id, kLake, kLong), "スタミナ");
  client.Call("/monster/exploration_start", Explore(id, kForest, kLong));
}

TEST_F(ActivityTest, ANewPlayerFinishesTheSecondTutorialPairWithWhatItGives) {
  Become(Preset::kNewcomer);
  // Gives the quests by master id as the server sees them at this call. Looking one up with at
  // throws when it is not on the board yet.
  const auto check = [&] {
    std::map<int, Json> board;
    const Json reply = client.Call("/quest/check");
    for (const Json& quest : reply["quest_data"]) {
      board[quest["mst_quest_id"]] = quest;
    }
    return board;
  };
  const auto accept = [&](int mst_id) {
    client.Call("/quest/accept",
                {{"quest_id", check().at(mst_id)["id"]}, {"mst_quest_id", mst_id}});
  };
  const int id = MonsterId(0);
  accept(1);
  client.Call("/monster/set_summon", Many({id}));
  accept(2);
  client.Call("/monster/meal", Meal(id, kBread));
  check();
  ExpectRefused("/monster/exploration_start", Explore(id, kBackGarden, kShort), "今はその場所へ");

  // Accepting quest 3 turns the choice round: the back garden opens while the forest stays shut.
  accept(3);
  ExpectRefused("/monster/exploration_start", Explore(id, kForest, kShort), "今はその場所へ");
  const Json started = client.Call("/monster/exploration_start", Explore(id, kBackGarden, kShort));
  // This outing takes no time: its end is its start, so it can be closed without moving the clock.
  EXPECT_EQ(started["exploration_data"][0]["end_date"], "2026-04-01 12:00:00");
  client.Call("/monster/exploration_end", Home(id));
  EXPECT_EQ(check().at(3)["status"], 2);

  ExpectRefused("/make/make_item_start", Make(kSoupRecipe, 2), "レシピアイテムが足りません");
  accept(4);
  ExpectRefused("/make/make_item_start", Make(kBlueprint, 1, {}, kHourglass),
                "アイテムが足りません");
  const int job = StartJob("/make/make_item_start", Make(kBlueprint, 1));
  // Counts do not go below 0, so a sum of 0 means that iron, wax and blueprint are each used up:
  // what the player was given is exactly enough.
  EXPECT_EQ(Held(kIron) + Held(kWax) + Held(kBlueprint), 0);
  now += 60;
  const Json made = client.Call("/make/make_item_end", End(job));
  EXPECT_EQ(made["result"], true);
  EXPECT_EQ(made["item_data"]["furnitureItemData"][0]["mst_furniture_item_id"], kCandlestick);
  const auto board = check();
  EXPECT_EQ(board.at(4)["status"], 2);
  EXPECT_TRUE(board.contains(5));
}

TEST_F(ActivityTest, AJobTakesWhatTheClientTakesAndEndsOnce) {
  Become(Preset::kSettled);
  const Json started = client.Call("/make/make_item_start", Make(kSoupRecipe, 2, {}, kHourglass));
  const Json job = started["making_data"][0];
  EXPECT_EQ(job["making_type"], 1);
  EXPECT_EQ(job["recipe_mst_item_id"], kSoupRecipe);
  EXPECT_EQ(job["target_recipe_id"], 2);
  EXPECT_EQ(job["support_mst_item_id"], kHourglass);
  // Ten minutes less the 30 % of the hourglass are seven.
  EXPECT_EQ(job["end_date"], "2026-04-01 12:07:00");
  // One recipe item, one hourglass, two of item 500200 and one bone are taken at the start, out of
  // ten each.
  EXPECT_EQ(Held(kSoupRecipe), 10 - 1);
  EXPECT_EQ(Held(kHourglass), 10 - 1);
  EXPECT_EQ(Held(500200), 10 - 2);
  EXPECT_EQ(Held(kBone), 10 - 1);
  EXPECT_EQ(Load()["making_data"].size(), 2u);

  now += 7 * 60 - 2;
  ExpectRefused("/make/make_item_end", End(job["id"]), "まだ");
  now += 1;
  const Json done = client.Call("/make/make_item_end", End(job["id"]));
  EXPECT_EQ(Stacks(done), (std::map<int, int>{{kSoup, 2}}));
  // The repeated end gives the same reply and pays nothing more: the soups stay at 12 and do not
  // become 14.
  EXPECT_EQ(client.Call("/make/make_item_end", End(job["id"])), done);
  EXPECT_EQ(Held(kSoup), 10 + 2);
  ExpectRefused("/make/make_item_end", End(4444), "見つかりません");

  // A take-apart asks for its piece alone, and to hold the crystal, which it leaves.
  server->ForceOutcomes(true);
  const int piece = FreePieces(kCandlestick).at(0);
  const int crystals = Held(kCrystal);
  const int apart = StartJob("/make/disintegrate_item_start", TakeApart({piece}));
  EXPECT_EQ(Held(kTakeApart), 10 - 1);
  EXPECT_EQ(Held(kCrystal), crystals);
  // The piece leaves storage as soon as the job starts, not when it ends: of two candlesticks one
  // remains.
  EXPECT_EQ(FreePieces(kCandlestick).size(), 1u);
  now += kHour;
  EXPECT_EQ(Stacks(client.Call("/make/make_item_end", End(apart))),
            (std::map<int, int>{{kIron, 2}}));
}

TEST_F(ActivityTest, AJobIsRefusedForWhatTheClientDisables) {
  Become(Preset::kSettled);
  // Recipe 3 of the blueprint takes a candlestick piece as material. It has to be the player's
  // own, lie in storage, be of the right kind and be listed once; the cases below break these
  // conditions in turn.
  const int free_candlestick = FreePieces(kCandlestick).at(0);
  const int placed_candlestick = PlacedPiece(kCandlestick);
  const int free_gate = FreePieces(40015).at(0);
  // The gloves belong to making and the hammer to strengthening. Crossed over, or used for a
  // take-apart, they are refused as unsuited, whereas bread is no support item at all.
  const struct {
    const char* path;
    Json request;
    const char* reason;
  } kCases[] = {
      {"/make/make_item_start", Make(4444, 1), "レシピアイテムが足りません"},
      {"/make/make_item_start", Make(kSoupRecipe, 1), "そのレシピは使えません"},
      {"/make/make_item_start", Make(kBlueprint, 3), "素材が足りません"},
      {"/make/make_item_start", Make(kBlueprint, 3, {placed_candlestick}), "その家具は使えません"},
      {"/make/make_item_start", Make(kBlueprint, 3, {free_gate}), "素材が足りません"},
      {"/make/make_item_start", Make(kBlueprint, 3, {4444}), "その家具は使えません"},
      {"/make/make_item_start", Make(kBlueprint, 3, {free_candlestick, free_candlestick}),
       "その家具は使えません"},
      {"/make/make_item_start", Make(kBlueprint, 1, {}, kHammer), "対応していません"},
      {"/make/make_item_start", Make(kBlueprint, 1, {}, kBread), "使えません"},
      {"/make/strengthen_item_start", Strengthen(0), "ひとつ"},
      {"/make/strengthen_item_start", Strengthen(placed_candlestick), "その家具は使えません"},
      {"/make/strengthen_item_start", Strengthen(free_gate), "素材が足りません"},
      {"/make/strengthen_item_start", Strengthen(free_candlestick, kGloves), "対応していません"},
      {"/make/disintegrate_item_start", TakeApart({}), "素材が足りません"},
      {"/make/disintegrate_item_start", TakeApart({free_gate}), "素材が足りません"},
      {"/make/disintegrate_item_start", TakeApart({free_candlestick}, kGloves), "対応していません"},
      {"/make/disintegrate_item_start", TakeApart({free_candlestick}, kHammer), "対応していません"},
  };
  // A refused request takes nothing, or the candlestick would be missing for the first job below.
  for (const auto& [path, request, reason] : kCases) ExpectRefused(path, request, reason);

  // Three lines: one room and the second title. The settled player's soup takes one.
  StartJob("/make/make_item_start", Make(kBlueprint, 3, {free_candlestick}));
  // With the soup that is already running, these two jobs fill the three lines. The last request
  // is otherwise a good one, so it fails for want of a line.
  StartJob("/make/make_item_start", Make(kBlueprint, 1));
  ExpectRefused("/make/make_item_start", Make(kSoupRecipe, 2), "空き");
}

TEST_F(ActivityTest, AFailedJobGivesBackWhatIsLeft) {
  Become(Preset::kSettled);
  server->ForceOutcomes(false);
  // Runs a job to its end. An hour is longer than the recipes used here take, and result is the
  // outcome expected, a failure unless the caller says otherwise.
  const auto end = [&](const std::string& path, const Json& request, bool result = false) {
    const int job = StartJob(path, request);
    now += kHour;
    const Json ended = client.Call("/make/make_item_end", End(job));
    EXPECT_EQ(ended["result"], result);
    return ended;
  };
  // Half of the stack materials, or all of them with the gloves.
  EXPECT_EQ(Stacks(end("/make/make_item_start", Make(kBlueprint, 1))),
            (std::map<int, int>{{kWax, 1}}));
  // With the gloves the full cost comes back, one iron and two waxes. Half of that, rounded down,
  // is no iron and one wax, which is why iron is absent above.
  EXPECT_EQ(Stacks(end("/make/make_item_start", Make(kBlueprint, 1, {}, kGloves))),
            (std::map<int, int>{{kIron, 1}, {kWax, 2}}));

  // A strengthening breaks the piece, unless the hammer keeps it.
  const std::vector<int> pieces = FreePieces(kCandlestick);
  EXPECT_EQ(end("/make/strengthen_item_start", Strengthen(pieces[0]))["item_data"],
            (Json{{"stackItemData", Json::array()}, {"furnitureItemData", Json::array()}}));
  // The kept piece comes back under its own id, not as a new one of the same kind.
  const Json kept = end("/make/strengthen_item_start", Strengthen(pieces[1], kHammer));
  EXPECT_EQ(kept["item_data"]["furnitureItemData"][0]["id"], pieces[1]);
  EXPECT_EQ(FreePieces(kCandlestick), (std::vector<int>{pieces[1]}));

  // A take-apart that fails leaves the piece whole.
  EXPECT_EQ(end("/make/disintegrate_item_start",
                TakeApart({pieces[1]}))["item_data"]["furnitureItemData"][0]["id"],
            pieces[1]);

  server->ForceOutcomes(true);
  const Json strong = end("/make/strengthen_item_start", Strengthen(pieces[1]), true);
  EXPECT_EQ(strong["item_data"]["furnitureItemData"][0]["mst_furniture_item_id"], kCandlestick);
  EXPECT_EQ(strong["item_data"]["furnitureItemData"][0]["level"], 1);
  EXPECT_EQ(FreePieces(kCandlestick).size(), 1u);  // the new one, at level 1
}

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

// The workshop will not make a recipe whose master data lacks a group that it names: the screen
// shows nothing to use, so a request for it is a forged one.
// The rules alone, on the sample content: the forest's normal outing costs 20 stamina and 50 ZEC.
TEST(OutingRulesTest, JustTheStaminaAndTheZecThatAnOutingCostsAreEnough) {
  const Content content{DOVRA_CONTENT_DIR};
  World world;
  const Date now{kWednesdayNoon};
  // The game works on this very world: the costs are read back from world after the call.
  const Game game{content.master(), world, now};
  // During the tutorial the forest is closed, which would refuse the outing for another reason.
  SkipTutorial(game);
  for (const int id : {1, 2, 3}) {
    Monster monster{.user_monster_id = id, .summon = true};
    // Monster 3 is one point short; 1 and 2 have just the 20 needed.
    monster.stamina = id == 3 ? 19 : 20;
    // With the three update times at now, no time has passed that could change the values.
    monster.satiety_update_time = monster.mood_update_time = monster.stamina_update_time = now;
    world.monsters.push_back(monster);
  }
  // 100 ZEC cover the cost, so stamina alone stops monster 3, which is at index 2.
  world.money.zec = 100;
  EXPECT_THROW(StartExploration(game, world.monsters[2], kNormal, kForest, 0), Refusal);
  world.money.zec = 50;
  // Exactly enough is accepted and leaves 0 of both. Monster 2 then has the stamina but finds no
  // ZEC.
  StartExploration(game, world.monsters[0], kNormal, kForest, 0);
  EXPECT_EQ(world.monsters[0].stamina, 0);
  EXPECT_EQ(world.money.zec, 0);
  EXPECT_THROW(StartExploration(game, world.monsters[1], kNormal, kForest, 0), Refusal);
}

TEST(WorkshopRulesTest, ARecipeWithoutItsMaterialGroupIsRefused) {
  constexpr int kPlan = 10, kCandle = 20;
  Master master;
  master.items = {{.id = kPlan, .subcategory = 13, .effect_group = kPlan}};
  master.item_effects = {
      {.group_id = kPlan, .value = 1, .function = ItemFunction::kStrengthenRecipe},
      {.group_id = kPlan, .value = 1, .function = ItemFunction::kMakeRecipe}};
  // The recipe names base group 1 and material group 2. The master data below defines group 1 and
  // nothing for group 2, and that gap is what has to cause the refusal.
  const MstRecipe recipe{.id = 1,
                         .target_type = TargetType::kFurniture,
                         .mst_target_id = kCandle,
                         .target_level = 1,
                         .target_num = 1,
                         .minutes = 1,
                         .base_group = 1,
                         .material_group = 2};
  master.strengthen_recipes = {recipe};
  master.make_recipes = {recipe};
  master.base_materials = {{.group_id = 1,
                            .target_type = TargetType::kFurniture,
                            .mst_target_id = kCandle,
                            .target_num = 1}};
  World world;
  // One room gives a line to work on, and the recipe item and piece 7 are in place, so a lack of
  // these cannot cause the refusal. That matters because EXPECT_THROW checks the type of the
  // exception and not its reason.
  world.rooms.resize(1);
  world.items.stacks = {{.mst_item_id = kPlan, .num = 2}};
  world.items.furniture = {{.id = 7, .mst_furniture_item_id = kCandle}};
  const Game game{master, world, Date{1775044800}};

  for (const RecipeType type : {RecipeType::kStrengthen, RecipeType::kMake}) {
    const JobOrder order{
        .type = type,
        .recipe_item_id = kPlan,
        .recipe_id = 1,
        .bases = type == RecipeType::kStrengthen ? std::vector{7} : std::vector<int>{}};
    EXPECT_THROW(StartJob(game, order), Refusal) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace sandbox
