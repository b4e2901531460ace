/*
 * Parses a mail's dates once after reading and words them for the player, the time left getting
 * coarser the longer it is.
 */
#include "net/trn/mail.h"

#include "core/game_clock.h"
#include "platform/device.h"
#include "platform/format.h"

namespace dovra::trn {

std::string PostData::SendDateStr() const { return Format("郵送日時 {0}", sendDate_.ToString()); }

std::string PostData::LimitDateStr() const {
  constexpr const char* kCalm = "FFFFFF";
  constexpr const char* kUrgent = "FF0000";
  constexpr const char* kLeft = "<color=#{0}>保管期限 残り {1}{2}</color>";

  const TimeSpan left = limitDate_ - GameClock::NowTime();
  // The part of a day counts as a whole one: 2 days 5 hours shows 3, and exactly 1 day shows 2.
  // Hours and minutes work alike; seconds are shown as they are.
  if (left.days() >= 1) return Format(kLeft, kCalm, left.days() + 1, "日");
  if (left.hours() >= 1) return Format(kLeft, kUrgent, left.hours() + 1, "時間");
  if (left.minutes() >= 1) return Format(kLeft, kUrgent, left.minutes() + 1, "分");
  if (left.seconds() >= 1) return Format(kLeft, kUrgent, left.seconds(), "秒");
  // Reached with less than a second left and with a limit already past, where the span is
  // negative.
  return Format("<color=#{0}>保管期限 期限切れ</color>", kUrgent);
}

void PostData::AfterRead() {
  // Taken once, so that two unreadable dates fall back to the same moment.
  const DateTime device_now = platform::Now();
  sendDate_ = DateTime::Parse(date).value_or(device_now);
  limitDate_ = DateTime::Parse(limit_date).value_or(device_now);
}

}  // namespace dovra::trn
