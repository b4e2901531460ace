#pragma once

#include <string>

#include "engine/signal.h"
#include "platform/date_time.h"

namespace dovra {

enum class TimerType { Make, Exploration, RoomFunction };

// The countdown of one running activity.
class TimerData {
 public:
  TimerData(int id, DateTime end_time, TimerType type);

  // The workshop job, the exploring monster or the boosted room function.
  int TargetID() const { return targetID_; }
  TimerType TargetTimerType() const { return targetTimerType_; }

  // Reads the game clock; the remaining time stands still between these two.
  void UpdataTimeSpan();
  void UpdataEndTime(DateTime end_time);
  DateTime EndTime() const { return endTime_; }
  // The whole seconds that remain; negative once the end has passed.
  int TimerInt() const;
  std::string TimerString() const { return FormatTimeLeft(timeSpan_); }
  // As TimerString shows it, for a countdown label that reads the game clock itself.
  static std::string FormatTimeLeft(TimeSpan left);

  // The end event is fired by whoever finishes the activity with the server.
  void SetEndEvent(Action end_action) { endEvent_.Add(std::move(end_action)); }
  void EndEventInvoke() { endEvent_.Fire(); }
  void RemoveEndEvent() { endEvent_.Clear(); }

 private:
  int targetID_;
  TimerType targetTimerType_;
  DateTime endTime_;
  TimeSpan timeSpan_;
  Signal<> endEvent_;
};

}  // namespace dovra
