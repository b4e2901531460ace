/*
 * Checks what the store works out from its records: a monster's condition over time, the
 * capacities, the injury lists and whether a monster is idle. The tests start from the loaded test
 * player, change a record or the clock, and ask the store again. No reload comes in between, so
 * the answers have to follow the current records and time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "support/test_store.h"

namespace dovra {
namespace {

using testing::ElementsAre;

struct RulesTest : testing::Test, TestStore {};

// The house takes 1 satiety in 5 minutes and 3 mood an hour, and gives 0.5 stamina a minute.
TEST_F(RulesTest, AMonstersConditionChangesInWholeUnitsOfTime) {
  const struct {
    double minutes;
    int satiety, stamina, mood;
  } cases[] = {{0.9, 10, 5, 7}, {44, 1, 27, 7}, {49, 0, 5, 7},  // starving: no recovery
               {59.9, 0, 5, 7}, {60, 0, 5, 4},  {600, 0, 5, 0}, {-60, 22, -25, 10}};
  const auto monster = store.GetMonsterData(1);
  for (const auto& [minutes, satiety, stamina, mood] : cases) {
    SCOPED_TRACE(minutes);
    // The minutes count from the mood's update time. Mood drops by whole hours: 59.9 minutes leave
    // 7, 60 leave 7 - 3 = 4, and 600 would take 30 but stop at 0. A time before the update runs
    // the sums backwards, so -60 gives a stamina of 5 - 30 = -25.
    device.device.clock().Set(monster->MoodUpdateTime() + TimeSpan::FromMinutes(minutes));
    EXPECT_EQ(store.MonsterSatietyNum(*monster), satiety);
    EXPECT_EQ(store.MonsterStaminaNum(*monster), stamina);
    EXPECT_EQ(store.MonsterMoodNum(*monster), mood);
  }

  GameClock::SetServerTime("2024-06-10 14:00:00");
  // A fed monster is not starving, so the recovered stamina is read instead of the stored 5.
  monster->satiety = 100;
  EXPECT_EQ(store.MonsterStaminaNum(*monster), 50);
}

TEST_F(RulesTest, CapacitiesDropFractionsAndStopAtTheirCaps) {
  EXPECT_EQ(store.GetMonsterMapCapacity(), 8 + 2 + 5);
  EXPECT_EQ(store.GetItemCapacity(), 30);
  EXPECT_EQ(store.GetMonsterMapCapacityOfFriends(), 4);
  EXPECT_EQ(store.GetMaxSummonMonsterOfKnighthood(), 10);
  EXPECT_EQ(store.GetMakeLineNum(), 1);

  store.GetPlayerData()->friend_num = 99;
  store.GetPlayerData()->knighthood = 2;
  for (int id = 2; id <= 31; ++id) store.AddNewRoomData(trn::RoomData{.id = id}.Clone());
  EXPECT_EQ(store.GetMonsterMapCapacityOfFriends(), 5);
  EXPECT_EQ(store.GetMaxSummonMonsterOfKnighthood(), 15);
  EXPECT_EQ(store.GetMakeLineNum(), 3);
  EXPECT_EQ(store.GetMonsterMapCapacityOfRoom(), 30);
  EXPECT_EQ(store.GetMonsterRoomSummonMax(), 310);

  // Nobody has been visited.
  EXPECT_EQ(store.GetMonsterMapCapacity(true), 0);
  EXPECT_EQ(store.GetMaxSummonMonsterOfKnighthood(true), 0);
}

TEST_F(RulesTest, AbsurdNumbersFromTheServerDoNotOverflow) {
  // 1e30 is far beyond an int, and converting such a float directly is undefined in C++, so the
  // result has to be limited first.
  store.GetRoomFunctionData(ConstSetting::RoomFunction::BoostCapacity)->add_value = 1e30f;
  store.GetRoomFunctionData(ConstSetting::RoomFunction::LightenSatiety)->add_value = 1e30f;
  EXPECT_EQ(store.GetMonsterMapCapacity(), INT_MAX);
  // Its update times are missing, which reads as the year 1.
  EXPECT_EQ(store.MonsterSatietyNum(*store.GetMonsterData(2)), 0);
}

TEST_F(RulesTest, TheInjuryListsLeaveOutBusyMonsters) {
  const auto healthy = store.GetMonsterData(1), hurt = store.GetMonsterData(2);
  EXPECT_THAT(store.GetSlightInjuryMonsterList().monsters, ElementsAre(hurt));
  EXPECT_THAT(store.GetSlightInjuryDonorMonsterList(1).monsters, ElementsAre(hurt));

  // The monster named by the argument is left out: 1 is missing from its own list above but is a
  // donor for 3.
  const MonsterSelection donors = store.GetSlightInjuryDonorMonsterList(3);
  EXPECT_THAT(donors.monsters, ElementsAre(healthy, hurt));
  EXPECT_THAT(donors.species_ids, ElementsAre(1));

  EXPECT_FALSE(store.CheckSeriousInjuryMonster());
  // Monster 3 is away exploring, yet this check counts it, unlike the lists above.
  store.GetMonsterData(3)->injury_mode = ConstSetting::MonsterCondition::SevereInjury;
  EXPECT_TRUE(store.CheckSeriousInjuryMonster());
}

// The start of an exploration sends no monster back, so its record still reads idle.
TEST_F(RulesTest, AMonsterAwayExploringIsBusyThoughItsRecordSaysIdle) {
  const auto healthy = store.GetMonsterData(1), hurt = store.GetMonsterData(2);
  store.GetMonsterData(3)->action_status = 0;
  EXPECT_FALSE(store.isIdleMonster(*store.GetMonsterData(3)));
  EXPECT_TRUE(store.isIdleMonster(*hurt));

  // The key is the monster's id. The new entry makes monster 2 busy while its own record stays as
  // it was.
  store.ExplorationData()[2] = std::make_shared<trn::ExplorationData>(41, 2);
  EXPECT_FALSE(store.isIdleMonster(*hurt));
  EXPECT_TRUE(store.GetSlightInjuryMonsterList().monsters.empty());
  EXPECT_THAT(store.GetSlightInjuryDonorMonsterList(3).monsters, ElementsAre(healthy));
}

}  // namespace
}  // namespace dovra
