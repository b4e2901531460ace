/*
 * Checks that the game clock runs on from the last valid server time, or follows the device clock
 * when there is none.
 */
#include "core/game_clock.h"

#include <gtest/gtest.h>

#include "support/test_device.h"

namespace dovra {
namespace {

struct GameClockTest : testing::Test, TestDevice {
  // The clock is static state, so it is reset on both sides of a test.
  GameClockTest() { GameClock::Reset(); }
  ~GameClockTest() override { GameClock::Reset(); }
};

TEST_F(GameClockTest, RunsOnFromTheLastReadableServerTime) {
  EXPECT_EQ(GameClock::NowTime(), platform::Now());

  GameClock::SetServerTime("2019-12-24 23:59:30");
  // Unreadable times are ignored: 23:59:30 plus 31 seconds gives 00:00:01 on the next day.
  GameClock::SetServerTime("");
  GameClock::SetServerTime("0000-00-00 00:00:00");
  device.clock().Advance(TimeSpan::FromSeconds(31));
  EXPECT_EQ(GameClock::NowTime(), DateTime(2019, 12, 25, 0, 0, 1));

  GameClock::Reset();
  EXPECT_EQ(GameClock::NowTime(), platform::Now());
}

TEST_F(GameClockTest, TheEncroachmentLastsFromThreeToFive) {
  // The start belongs to the period, the end does not.
  const std::pair<std::string, bool> cases[] = {
      {"02:59:59", false}, {"03:00:00", true}, {"04:59:59", true}, {"05:00:00", false}};
  for (const auto& [time, expected] : cases) {
    GameClock::SetServerTime("2024-01-01 " + time);
    EXPECT_EQ(GameClock::isEncroachment(), expected) << time;
  }
}

}  // namespace
}  // namespace dovra
