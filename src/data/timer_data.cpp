/*
 * Holds a countdown as the span from the last reading of the game clock to the end time, and turns
 * it into seconds or a label.
 */
#include "data/timer_data.h"

#include <algorithm>

#include "core/game_clock.h"
#include "data/saturate.h"
#include "platform/format.h"

namespace dovra {

TimerData::TimerData(int id, DateTime end_time, TimerType type)
    : targetID_(id), targetTimerType_(type) {
  UpdataEndTime(end_time);
}

void TimerData::UpdataTimeSpan() { timeSpan_ = endTime_ - GameClock::NowTime(); }

void TimerData::UpdataEndTime(DateTime end_time) {
  endTime_ = end_time;
  UpdataTimeSpan();
}

int TimerData::TimerInt() const { return SaturateToInt(timeSpan_.total_seconds()); }

std::string TimerData::FormatTimeLeft(TimeSpan left) {
  left = std::max(left, TimeSpan());
  // A begun day counts as a whole one: 1 day and 5 hours shows as 2 days, while 23:59:59 still
  // shows as a clock.
  if (left.days() >= 1) return Format("残り {0}日", left.days() + 1);
  return Format("残り {0:00}:{1:00}:{2:00}", left.hours(), left.minutes(), left.seconds());
}

}  // namespace dovra
