/*
 * Checks the countdowns that the timer manager builds from jobs, explorations and boosts in the
 * store. Timers run while the world is stepped, and one that runs out moves from the running
 * timers to a list of ended ones, which the tests read through Ended. Time comes from the game
 * clock, which a server time can move forward at once. Later tests cover the text of the time
 * left, a label that shows it and the listeners of a timer's end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "skin/labels.h"
#include "support/test_store.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Job 60 ends in 3 seconds, monster 3 returns in 5 and the boost of function 7 lasts an hour.
struct TimerManagerTest : testing::Test, TestStore {
  // Gives the target ids in the order in which the timers were queued. Reading does not empty the
  // list, so later checks see the earlier ids too.
  std::vector<int> Ended() {
    std::vector<int> targets;
    for (const auto& timer : timers.EndTimerDataList()) targets.push_back(timer->TargetID());
    return targets;
  }
};

TEST_F(TimerManagerTest, QueuesTimersAsTheyRunOut) {
  timers.InitTimerData();
  EXPECT_EQ(timers.GetTimerDataList(TimerType::RoomFunction).size(), 1u);
  RunSeconds(1.5);
  EXPECT_THAT(Ended(), IsEmpty());
  RunSeconds(2);
  EXPECT_THAT(Ended(), ElementsAre(60));
  EXPECT_FALSE(timers.GetTimerData(TimerType::Make, 60));
  RunSeconds(2);
  EXPECT_THAT(Ended(), ElementsAre(60, 3));
}

TEST_F(TimerManagerTest, BuildsNothingAgainUntilItIsReset) {
  // The boost ends at 13:00:00, so 0.9 seconds are left. Less than a whole second counts as over,
  // and all three timers are queued as soon as they are built.
  GameClock::SetServerTime("2024-06-10 12:59:59.1");
  timers.InitTimerData();
  EXPECT_THAT(Ended(), ElementsAre(3, 60, 7));
  timers.InitTimerData();
  RunSeconds(2);
  EXPECT_THAT(Ended(), ElementsAre(3, 60, 7));

  // Only a reset lets InitTimerData build again, and it empties the ended list as well. Job 60
  // then stays away because its record is gone.
  timers.ResetTimerData();
  store.MakingData().clear();
  timers.InitTimerData();
  EXPECT_THAT(Ended(), ElementsAre(3, 7));
}

TEST_F(TimerManagerTest, AddsOnlyTheMissingTimersOnceItHasSome) {
  timers.InitTimerData();
  RunSeconds(3.5);
  ASSERT_THAT(Ended(), ElementsAre(60));
  store.MakingData()[61] = std::make_shared<trn::MakingData>(
      trn::MakingData{.id = 61, .end_date = "2024-06-10 12:00:05"});
  // The store still holds the record of job 60, which has ended. It must not get a second timer,
  // or 60 would be queued twice.
  timers.AddMissingTimerData();
  EXPECT_EQ(timers.GetTimerDataList(TimerType::Exploration).size(), 1u);
  EXPECT_EQ(timers.GetTimerDataList(TimerType::RoomFunction).size(), 1u);
  RunSeconds(2);
  EXPECT_THAT(Ended(), ElementsAre(60, 3, 61));
}

TEST_F(TimerManagerTest, TicksAgainAfterItRanDryOrWasReset) {
  timers.AddTimerData(trn::MakingData{.id = 1, .end_date = "2024-06-10 12:00:01"});
  RunSeconds(4);
  // The only timer ended at second 1, so nothing was running by second 4. Adding one must start
  // the ticking again for job 2 to end at second 6.
  timers.AddTimerData(trn::MakingData{.id = 2, .end_date = "2024-06-10 12:00:06"});
  timers.AddTimerData(trn::MakingData{.id = 3, .end_date = ""});
  RunSeconds(3);
  EXPECT_THAT(Ended(), ElementsAre(1, 2));

  timers.AddTimerData(trn::MakingData{.id = 4, .end_date = "2024-06-10 12:00:09"});
  // The reset drops job 4 before its end along with the ended ids 1 and 2, so only 5 is left to
  // report.
  timers.ResetTimerData();
  timers.AddTimerData(trn::MakingData{.id = 5, .end_date = "2024-06-10 12:00:09"});
  RunSeconds(3);
  EXPECT_THAT(Ended(), ElementsAre(5));
}

TEST_F(TimerManagerTest, TheTutorialDelaysJobsAndExplorationsButNoBoost) {
  // The query is set before the timers are built. It adds 10 seconds to the job (3 + 10) and to
  // the exploration (5 + 10), while the boost keeps its 3600.
  timers.SetTutorialQuery([] { return true; });
  timers.InitTimerData();
  EXPECT_EQ(timers.GetTimerData(TimerType::Make, 60)->TimerInt(), 13);
  EXPECT_EQ(timers.GetTimerData(TimerType::Exploration, 3)->TimerInt(), 15);
  EXPECT_EQ(timers.GetTimerData(TimerType::RoomFunction, 7)->TimerInt(), 3600);
}

TEST_F(TimerManagerTest, ASecondBoostMovesTheEndOfTheFirst) {
  timers.InitTimerData();
  const auto timer = timers.GetTimerData(TimerType::RoomFunction, 7);
  timers.AddTimerData(ReadJson<trn::RoomFunctionData>(
      R"({"mst_room_function_id": 7, "add_limit_date": "2024-06-10 14:05:09"})"));
  // One function has one timer: the same object gets the later end, so those who hold it follow
  // along.
  EXPECT_THAT(timers.GetTimerDataList(TimerType::RoomFunction), ElementsAre(timer));
  EXPECT_EQ(timer->TimerString(), "残り 02:05:09");

  // From a day upwards the text gives days, rounded up: 27 hours read as 2 days. An end in the
  // past reads as zero, not as a negative time.
  timer->UpdataEndTime(DateTime(2024, 6, 11, 15));
  EXPECT_EQ(timer->TimerString(), "残り 2日");
  timer->UpdataEndTime(DateTime(2024, 6, 10, 11, 58, 30));
  EXPECT_EQ(timer->TimerString(), "残り 00:00:00");
}

TEST_F(TimerManagerTest, ALabelCountsDownARunningJobOnTheGameClock) {
  timers.InitTimerData();
  const auto job = timers.GetTimerData(TimerType::Make, 60);
  Widget widget = skin::CountdownLabel(GameClock::NowTime, TimerData::FormatTimeLeft);
  // The reference is taken before the widget is moved into the scene, where the node lives on.
  Node& label = widget.node();
  world.LoadScene("Label", std::move(widget));
  auto& countdown = *label.Get<ui::Countdown>();
  int zeros = 0;
  countdown.on_zero.Add(Unowned([&] { ++zeros; }));
  countdown.CountTo(job->EndTime());
  EXPECT_EQ(label.Get<ui::Text>()->text(), "残り 00:00:03");
  RunSeconds(1.1);
  EXPECT_EQ(label.Get<ui::Text>()->text(), "残り 00:00:01");

  GameClock::SetServerTime("2024-06-10 12:00:02.5");  // the server is ahead of the device
  // About 0.4 seconds are left now, which shows as 0 and fires on_zero. The label must compare the
  // end with the clock each time; by its own ticks it would still have over a second to go.
  RunSeconds(0.1);
  EXPECT_EQ(label.Get<ui::Text>()->text(), "残り 00:00:00");
  EXPECT_EQ(zeros, 1);
}

TEST_F(TimerManagerTest, AnEndListenerMayDropTheListenersAndTheTimer) {
  auto timer = std::make_shared<TimerData>(1, DateTime(), TimerType::Make);
  int calls = 0;
  // The first listener removes both listeners and frees the timer while EndEventInvoke is still
  // running. The second must be called all the same, so the call cannot rely on the timer's own
  // members to go on.
  timer->SetEndEvent(Unowned([&] {
    timer->RemoveEndEvent();
    timer.reset();
  }));
  timer->SetEndEvent(Unowned([&] { ++calls; }));
  timer->EndEventInvoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace dovra
