#pragma once

#include <string_view>

#include "platform/date_time.h"

// The game never trusts the device's date: its clock is the server's last reported time plus the
// time that has passed on the device since.
namespace dovra::GameClock {

DateTime NowTime();

// A text that is no date changes nothing.
void SetServerTime(std::string_view time_str);

// Whether it is the nightly encroachment, from 03:00:00 to 04:59:59.
bool isEncroachment();

// Goes back to the device's time, as before the first reply.
void Reset();

}  // namespace dovra::GameClock
