#pragma once

#include <string>

#include "platform/date_time.h"

namespace dovra {

enum class RepeatType { Year, Month, Day, Hour, Minute, Second, Week };

// The launch image, the badge and hasAction mean nothing to this device's service.
struct LocalNotificationSetting {
  std::string alertAction;  // the title
  std::string alertBody;
  std::string alertLaunchImage;
  int applicationIconBadgeNumber = 1;
  DateTime fireDate;  // by the device's clock
  bool hasAction = true;
  RepeatType repeatType = RepeatType::Year;
  int repeatInterval = 0;
};

// Reminders that the device shows while the game is away.
namespace LocalNotificationManager {

// These give the id of the scheduled notification.
int SendLocalNotifivation(const LocalNotificationSetting& setting);
int SendLocalNotifivation(DateTime fire_date, std::string title, std::string message,
                          int badge = 1);

void Cancel(int id);
void CancelAll();

}  // namespace LocalNotificationManager
}  // namespace dovra
