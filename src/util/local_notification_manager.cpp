/*
 * Turns a notification setting into a request to the device's notification service, with fixed
 * sound, vibration, light and icons. The short overload fills in a setting and passes it on, and
 * the id from the service goes back to the caller, who needs it for Cancel.
 */
#include "util/local_notification_manager.h"

#include "platform/device.h"
#include "platform/log.h"

namespace dovra::LocalNotificationManager {
namespace {

// 0 for a value that is no RepeatType.
double SecondsIn(RepeatType unit) {
  constexpr double kDay = 24 * 3600;
  // In the order of RepeatType, so Week comes last. A year is a flat 365 days and a month 30,
  // whatever the calendar says.
  constexpr double kSeconds[] = {365 * kDay, 30 * kDay, kDay, 3600, 60, 1, 7 * kDay};
  // A negative value becomes a huge index and so fails the range check as well.
  const auto index = static_cast<size_t>(unit);
  return index < std::size(kSeconds) ? kSeconds[index] : 0;
}

}  // namespace

int SendLocalNotifivation(const LocalNotificationSetting& setting) {
  Log("【SendLocalNotifivation】Notification : {0}", setting.fireDate.ToString());
  // The length of one unit, multiplied below by the count: Day with an interval of 3 gives 86400 *
  // 3 = 259200 seconds.
  const double unit = SecondsIn(setting.repeatType);
  return platform::device().notifications().Schedule({
      .delay = setting.fireDate - platform::Now(),
      .title = setting.alertAction,
      .message = setting.alertBody,
      .ticker = setting.alertBody,
      .sound = true,
      .repeat = unit > 0,
      .repeat_interval = TimeSpan::FromSeconds(unit * setting.repeatInterval),
      .vibrate = true,
      .vibration_ms = {500, 500, 500, 500},
      .light = true,
      .light_color = {1, 0, 0, 1},
      .light_on_ms = 1000,
      .light_off_ms = 1000,
      .small_icon = "clock",
      .small_icon_color = {0, 0.5f, 0, 1},
      .large_icon = "app_icon",
  });
}

int SendLocalNotifivation(DateTime fire_date, std::string title, std::string message, int badge) {
  return SendLocalNotifivation({.alertAction = std::move(title),
                                .alertBody = std::move(message),
                                .applicationIconBadgeNumber = badge,
                                .fireDate = fire_date});
}

void Cancel(int id) { platform::device().notifications().Cancel(id); }

void CancelAll() {
  Log("【LocalNotifivation】CancelAll");
  platform::device().notifications().CancelAll();
}

}  // namespace dovra::LocalNotificationManager
