/*
 * Checks the daily care of monsters: meals, play, summoning, duty, cards and farewells. Most tests
 * act through the client and move the test's clock forward to see what hours and days do to
 * hunger, play and duty. The last ones call the rules directly on a world built by hand, to reach
 * limits that no preset has. Monsters are named by their place in the current preset, so the
 * preset has to be chosen before an id is taken.
 */
#include "sandbox/content.h"
#include "sandbox/game/game.h"
#include "sandbox/game/refusal.h"
#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using MonsterTest = SandboxTest;

// A meal, of which the settled player has ten.
constexpr int kStew = 500700;
// Turns into a monster when used and cannot be eaten.
constexpr int kCatCard = 600700;

Json Only(const Json& reply) {
  // A check that lets the test go on, because the fatal kind cannot stand in a function that
  // returns a value.
  EXPECT_EQ(reply.at("monster_data").size(), 1u);
  return reply["monster_data"][0];
}

TEST_F(MonsterTest, AMealIsAddedToWhatTimeHasLeftAndUsesUpTheItem) {
  Become(Preset::kSettled);
  const int id = MonsterId(0);
  now += 10 * kHour;
  Json fed = Only(client.Call("/monster/meal", Meal(id, kBread)));
  // The time passed is settled before the meal counts: ten hours take 30 from 60, and the bread
  // adds 20, which gives 50.
  EXPECT_EQ(fed["satiety"], 60 - 30 + 20);
  EXPECT_EQ(fed["mood"], 70 - 20);
  // The clock starts at noon, and the meal sets the time from which hunger is next counted.
  EXPECT_EQ(fed["satiety_update_time"], "2026-04-01 22:00:00");

  // Ten stews fill the monster to its maximum and no further, and they use up the stock for the
  // refusal below.
  for (int i = 0; i < 10; ++i) fed = Only(client.Call("/monster/meal", Meal(id, kStew)));
  EXPECT_EQ(fed["satiety"], fed["max_satiety"]);
  ExpectRefused("/monster/meal", Meal(id, kStew), "足りません");
  ExpectRefused("/monster/meal", Meal(id, kCatCard), "使えません");
  ExpectRefused("/monster/meal", Meal(MonsterId(5), kBread), "使役していません");
}

TEST_F(MonsterTest, PlayIsLimitedByTheDayAndByHunger) {
  Become(Preset::kSettled);
  const int id = MonsterId(0);
  // No time has passed, so the mood goes from 70 straight to 80.
  EXPECT_EQ(Only(client.Call("/monster/play", One(id)))["mood"], 80);
  // Starts at 1 because the play above was the first; the eleventh of the day is refused.
  for (int i = 1; i < 10; ++i) client.Call("/monster/play", One(id));
  ExpectRefused("/monster/play", One(id), "あそびつかれて");
  // Midnight starts a new count of plays.
  now += 12 * kHour;
  EXPECT_EQ(Only(client.Call("/monster/play", One(id)))["play_limit"], 1);
  // By now 36 hours have passed without a meal. At the three an hour seen above that is 108, more
  // than the 60 it began with.
  now += kDay;
  ExpectRefused("/monster/play", One(id), "空腹");
}

TEST_F(MonsterTest, NobodyGetsHungryWhileRestingOrDuringTheTutorial) {
  Become(Preset::kSettled);
  now += 30 * kDay;
  // The satiety is as it was before the thirty days, since the monster was not summoned during
  // them.
  EXPECT_EQ(Only(client.Call("/monster/set_summon", Many({MonsterId(5)})))["satiety"], 60);

  Become(Preset::kNewcomer);
  client.Call("/monster/set_summon", Many({MonsterId(0)}));
  now += 30 * kDay;
  EXPECT_EQ(Load()["room_function_data"][2]["base_value"], 0);
  // 60 and the bread's 20: this monster was summoned the whole time and still lost nothing.
  EXPECT_EQ(Only(client.Call("/monster/meal", Meal(MonsterId(0), kBread)))["satiety"], 80);
}

TEST_F(MonsterTest, SummoningKeepsToTheRoomAndToTheCapacity) {
  Become(Preset::kCrowded);
  const int small = MonsterId(10), big = MonsterId(11);
  ExpectRefused("/monster/set_summon", Many({small}), "これ以上");
  // Makes room in the head count, so that the next refusal is about the space in the rooms.
  client.Call("/monster/cancel_summon", Many({MonsterId(1), MonsterId(2)}));
  // The first of the two would fit, but a call counts whole or not at all.
  ExpectRefused("/monster/set_summon", Many({big, MonsterId(13)}), "mAp");
  // The larger monster fits when asked for alone.
  EXPECT_EQ(Only(client.Call("/monster/set_summon", Many({big})))["summon"], true);
}

TEST_F(MonsterTest, DutyHasALimitAndClosedHoursAndEndsWithTheSummons) {
  Become(Preset::kSettled);
  client.Call("/monster/set_encroachment", Many({MonsterId(1), MonsterId(2)}));
  ExpectRefused("/monster/set_encroachment", Many({MonsterId(3)}), "これ以上");
  // Ending the summons also ends this monster's duty, which frees the place that monster 3 takes
  // below.
  client.Call("/monster/cancel_summon", Many({MonsterId(0)}));
  ExpectRefused("/monster/set_encroachment", Many({MonsterId(0)}), "使役していません");
  client.Call("/monster/set_encroachment", Many({MonsterId(3)}));

  // Three in the morning, when duty cannot be changed; two hours later, at five, it can.
  now += 15 * kHour;
  ExpectRefused("/monster/cancel_encroachment", Many({MonsterId(3)}), "侵蝕の刻の間");
  now += 2 * kHour;
  client.Call("/monster/cancel_encroachment", Many({MonsterId(3)}));
  EXPECT_EQ(Load()["monster_data"][3]["encroachment"], false);
}

TEST_F(MonsterTest, ACardBringsItsSpeciesAndAFarewellIsForGood) {
  Become(Preset::kSettled);
  const Json card = {{"mst_item_id", kCatCard}};
  const Json cat = Only(client.Call("/item/use_monster_card", card));
  EXPECT_EQ(cat["name"], "ネコマタン");
  EXPECT_EQ(cat["summon"], false);
  EXPECT_EQ(Held(kCatCard), 2);

  const int id = cat["user_monster_id"];
  client.Call("/monster/exile", One(id));
  // The farewell freed an id, and the next monster must not be given it again.
  EXPECT_NE(Only(client.Call("/item/use_monster_card", card))["user_monster_id"], id);
  ExpectRefused("/monster/exile", One(id), "見つかりません");

  Become(Preset::kEmptyHanded);
  ExpectRefused("/monster/exile", One(MonsterId(0)), "最後の");
}

// The rules alone, on the sample content and a house that no preset has.
class MonsterRulesTest : public testing::Test {
 protected:
  // Plenty of map space, so that the head counts are the limit that is met first.
  MonsterRulesTest() { world.player.max_map = 1000; }

  const Content content{DOVRA_CONTENT_DIR};
  World world;
  const Game game{content.master(), world, Date{kWednesdayNoon}};
};

// The last place of the title's count and of the rooms' is taken, and then no more.
TEST_F(MonsterRulesTest, EachHeadCountOfTheSummonedFillsToItsLastPlace) {
  // The smaller limit decides. Two rooms would hold more than the title's 3, while a single room
  // holds 10 where the title allows 15.
  const struct {
    const char* name;
    int rooms, max_summons, most;
  } cases[] = {
      {"the title's", 2, 3, 3},
      {"the rooms'", 1, 15, 10},
  };
  // Eleven, one more than the largest count tried, so there is always another monster to be
  // refused.
  for (int id = 1; id <= 11; ++id) world.monsters.push_back({.user_monster_id = id});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.rooms.clear();
    for (int id = 1; id <= c.rooms; ++id) world.rooms.push_back({.id = id});
    world.player.max_summons = c.max_summons;
    // Cleared by hand, so that each case starts with nobody summoned.
    for (Monster& monster : world.monsters) monster.summon = false;
    for (int i = 0; i < c.most; ++i) SetSummoned(game, world.monsters[i], true);
    EXPECT_THROW(SetSummoned(game, world.monsters[c.most], true), Refusal);
  }
}

TEST_F(MonsterRulesTest, ACardFillsTheLastPlaceForMonsters) {
  // Two cards, so that the second use fails for want of a place and not of a card.
  world.items.stacks = {{kCatCard, 2}};
  world.player.max_monsters = 3;
  for (int id = 1; id <= 2; ++id) world.monsters.push_back({.user_monster_id = id});
  UseMonsterCard(game, kCatCard);
  EXPECT_EQ(world.monsters.size(), 3u);
  EXPECT_THROW(UseMonsterCard(game, kCatCard), Refusal);
}

}  // namespace
}  // namespace sandbox
