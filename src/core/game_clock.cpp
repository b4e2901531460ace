/*
 * Works out the game's time as the device's clock plus a lead, which each readable server time
 * renews.
 */
#include "core/game_clock.h"

#include "platform/device.h"
#include "platform/log.h"

namespace dovra::GameClock {
namespace {

// How far the server's clock is ahead of the device's.
TimeSpan server_lead;

}  // namespace

DateTime NowTime() { return platform::Now() + server_lead; }

void SetServerTime(std::string_view time_str) {
  Log("SetServerTime ? {0}", time_str);
  const std::optional<DateTime> server_time = DateTime::Parse(time_str);
  if (!server_time) return;
  // With the server at 12:00:10 and the device at 12:00:00 the lead is 10 seconds; a device that
  // runs ahead gives a negative lead.
  server_lead = *server_time - platform::Now();
  Log("{0}", server_time->ToString("yyyy年M月d日"));
}

bool isEncroachment() {
  const int hour = NowTime().hour();
  return hour == 3 || hour == 4;
}

void Reset() { server_lead = {}; }

}  // namespace dovra::GameClock
