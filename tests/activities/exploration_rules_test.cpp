/*
 * Checks the outing rules as plain functions over place rows and monsters, with no scene or
 * server. The fixture loads the small master table before a test and drops it afterwards, so every
 * name and saving that the rules look up comes from that text. The check and wording tests start
 * from the place that Forest() builds and vary the monster or a field of the place. The tests of
 * listing and costs build bare places and set just the fields they are about.
 */
#include <gtest/gtest.h>

#include "activities/exploration/exploration_rules.h"
#include "content/master/master_data.h"
#include "net/trn/monster.h"

namespace dovra::exploration {
namespace {

// Item 5 saves half the time, 6 has two savings, 7 names no place's item.
constexpr const char* kMaster = R"({
"itemData": [
  {"id": 5, "name": "近道の地図", "mst_item_effect_group_id": 50},
  {"id": 6, "name": "迷う地図", "mst_item_effect_group_id": 60},
  {"id": 7, "name": "森の鍵"}],
"itemEffectData": [
  {"id": 1, "group_id": 50, "value": 5000, "mst_item_function_id": 113},
  {"id": 2, "group_id": 60, "value": 5000, "mst_item_function_id": 113},
  {"id": 3, "group_id": 60, "value": 2000, "mst_item_function_id": 113}],
"monsterSpeciesData": [{"id": 4, "name": "プニム"}]
})";

// The default rank 0 and explored value 0 lie below what Forest() admits, so a test that expects
// the place check to pass gives both.
trn::MonsterData Monster(int species, int rank = 0, int explored = 0) {
  trn::MonsterData monster;
  monster.species_id = species, monster.rank = rank, monster.explored_val = explored;
  return monster;
}

class ExplorationRulesTest : public testing::Test {
 protected:
  // The master data is global, so each test loads its own and clears it again. The fatal assertion
  // keeps the test body from running on a table that failed to load.
  void SetUp() override { ASSERT_TRUE(MasterData::Load(kMaster)); }
  void TearDown() override { MasterData::Reset(); }

  static MstExplorationPlaceData Forest() {
    MstExplorationPlaceData place;
    place.rank_min = 1, place.rank_max = 3, place.search_min = 10, place.search_max = 50;
    place.limit_species = {4};
    place.mst_item_id = 7, place.item_num = 2;
    return place;
  }
};

TEST_F(ExplorationRulesTest, ThePlaceCheckGivesTheFirstRuleBroken) {
  using enum PlaceCheckResult;
  // Both ends of a range are allowed: rank 3 with 50 explored passes, as does rank 1 with 10,
  // while 51 and 9 are refused. Several rows break more than one rule to pin the order. {2, 51, 4,
  // 0} breaks the search value, the species and the item, and must report the search value; {2,
  // 30, 4, 0} shows the species coming before the item.
  const struct {
    int rank, explored, species, held;
    PlaceCheckResult result;
  } cases[] = {
      {5, 30, 4, 0, OverRank},  // rank comes before the species
      {0, 30, 1, 2, LackRank},  {2, 51, 4, 0, OverSearch}, {2, 9, 1, 2, LackSearch},
      {2, 30, 4, 0, Exclusion}, {2, 30, 1, 1, LackItem},   {3, 50, 1, 2, OK},
      {1, 10, 1, 9, OK},
  };
  for (const auto& c : cases) {
    const trn::MonsterData monster = Monster(c.species, c.rank, c.explored);
    // The loop must take its cases by reference, because the address gives the row's index for the
    // message.
    EXPECT_EQ(PlaceCheck(monster, Forest(), c.held), c.result) << "case " << &c - cases;
  }
}

// Where the tables disagree, the place needs its item only with both an id and a count.
TEST_F(ExplorationRulesTest, APlaceWithoutItemIdOrCountAsksForNone) {
  const trn::MonsterData monster = Monster(1, 2, 30);
  MstExplorationPlaceData place = Forest();
  place.mst_item_id = 0;
  EXPECT_EQ(PlaceCheck(monster, place, 0), PlaceCheckResult::OK);
  place.mst_item_id = 7, place.item_num = 0;
  EXPECT_EQ(PlaceCheck(monster, place, 0), PlaceCheckResult::OK);
  EXPECT_EQ(ConditionsText(place),
            "【必要ランク】\n1～3\n\n【必要探索値】\n10～50\n\n【必要アイテム】\n無し");
}

TEST_F(ExplorationRulesTest, TheRefusalsNameTheSpeciesAndTheItem) {
  const trn::MonsterData monster = Monster(4);
  EXPECT_EQ(RefusalText(PlaceCheckResult::Exclusion, monster, Forest()),
            "プニムはこの場所へおでかけできません。");
  EXPECT_EQ(RefusalText(PlaceCheckResult::LackItem, monster, Forest()),
            "必要な森の鍵の数が足りません。");
  EXPECT_EQ(RefusalText(PlaceCheckResult::OverSearch, monster, Forest()),
            "モンスターの探索値が高すぎます。");
  EXPECT_EQ(ConditionsText(Forest()),
            "【必要ランク】\n1～3\n\n【必要探索値】\n10～50\n\n【必要アイテム】\n森の鍵 x2");
  EXPECT_EQ(ExcludedSpeciesText(Forest()), "プニム\n");
}

TEST_F(ExplorationRulesTest, ALimitedPlaceShowsInItsWindowOfTheDayAndItsPeriod) {
  MstExplorationPlaceData evening;
  // The window opens at hour 20 and lasts 120 minutes, both ends included: 20:00:00 and 22:00:00
  // are listed, 19:59:59 and 22:00:01 are not. The last case, 21:00 on 1 July, is inside the
  // window but past the period.
  evening.daily_start = 20, evening.daily_limit = 120;
  evening.start_date = "2024-06-01 00:00:00", evening.end_date = "2024-06-30 23:59:59";
  const struct {
    DateTime now;
    bool listed;
  } cases[] = {
      {{2024, 6, 10, 19, 59, 59}, false}, {{2024, 6, 10, 20}, true},     {{2024, 6, 10, 22}, true},
      {{2024, 6, 10, 22, 0, 1}, false},   {{2024, 6, 11, 0, 30}, false}, {{2024, 7, 1, 21}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Listed(evening, kLimitedTab, c.now), c.listed) << c.now.ToString();
    // Only the limited tab looks at the time here; the normal tab lists the same place at all six
    // moments and the event tab at none.
    EXPECT_TRUE(Listed(evening, kNormalTab, c.now));
    EXPECT_FALSE(Listed(evening, kEventTab, c.now));
  }

  const DateTime now{2024, 6, 10, 21};
  MstExplorationPlaceData endless = evening;
  endless.end_date = "";  // the year 1
  EXPECT_FALSE(Listed(endless, kLimitedTab, now));
  MstExplorationPlaceData windowless;
  windowless.start_date = windowless.end_date = "2024-06-01 00:00:00";
  EXPECT_FALSE(Listed(windowless, kLimitedTab, now));
  MstExplorationPlaceData tutorial = evening;
  tutorial.mst_exploration_type_id = ConstSetting::ExplorationType::Tutorial;
  // The same place without this type is listed on the normal tab, so the type alone hides it.
  EXPECT_FALSE(Listed(tutorial, kNormalTab, now));
}

TEST_F(ExplorationRulesTest, OneSavingShortensTheTimeAndTwoDoNot) {
  // A value of 5000 out of 10000 takes half: 45 minutes become 22.5, cut to 22.
  EXPECT_EQ(ShortenedMinutes(45, 5), 22);
  EXPECT_EQ(ShortenedMinutes(60, 5), 30);
  // Item 6 has two savings and gets neither of them. Item 7 has no effect group, and ids 0 and 404
  // have no row, so the time stays whole.
  EXPECT_EQ(ShortenedMinutes(60, 6), 60);
  EXPECT_EQ(ShortenedMinutes(60, 7), 60);
  EXPECT_EQ(ShortenedMinutes(60, 0), 60);
  EXPECT_EQ(ShortenedMinutes(60, 404), 60);
}

TEST_F(ExplorationRulesTest, CostsFollowTheModeAndDurationsShowDaysFromADayOn) {
  MstExplorationPlaceData place;
  place.short_stamina = 1, place.normal_stamina = 2, place.long_stamina = 3;
  place.long_time = 180, place.long_zec = 120;
  EXPECT_EQ(CostsOf(&place, 0).stamina, 1);
  EXPECT_EQ(CostsOf(&place, 2).stamina, 2);
  EXPECT_EQ(CostsOf(&place, 3).zec, 120);
  // No place chosen yet counts as no cost, so callers may pass null.
  EXPECT_EQ(CostsOf(nullptr, 3).minutes, 0);

  EXPECT_EQ(DurationText(0), "00:00:00");
  EXPECT_EQ(DurationText(90), "01:30:00");
  // 1500 minutes are 25 hours, written as one day, a dot and one hour; below a day the day part is
  // left out.
  EXPECT_EQ(DurationText(1500), "1.01:00:00");
}

}  // namespace
}  // namespace dovra::exploration
