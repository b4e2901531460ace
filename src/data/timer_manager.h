#pragma once

#include <deque>
#include <memory>

#include "core/local_mono_manager.h"
#include "data/timer_data.h"
#include "net/records.h"

namespace dovra {

namespace trn {
struct ExplorationData;
struct MakingData;
struct RoomFunctionData;
}  // namespace trn

// Counts down the running workshop jobs, explorations and boosts. Once a second it moves those that
// have run out into a queue, from which they are finished with the server one by one.
class TimerManager : public LocalMonoManager<TimerManager> {
 public:
  using TimerData = dovra::TimerData;
  using TimerType = dovra::TimerType;

  // Jobs and explorations end a little later while this gives true.
  void SetTutorialQuery(Callback<bool()> is_running) { in_tutorial_ = std::move(is_running); }

  // Builds the timers from the store, unless any is running or waiting in the queue.
  void InitTimerData();
  void ResetTimerData();
  // After a reload of the store: counts down what it holds that has no timer, running or ended.
  void AddMissingTimerData();

  // An activity without an end date gets no timer.
  void AddTimerData(const trn::MakingData& job);
  void AddTimerData(const trn::ExplorationData& exploration);
  // Moves the end of the function's timer when it has one.
  void AddTimerData(const trn::RoomFunctionData& function);

  // These see running timers only.
  Records<TimerData> GetTimerDataList(TimerType type) const;
  std::shared_ptr<TimerData> GetTimerData(TimerType type, int target_id) const;

  // The timers that have run out, oldest first. The consumer takes them from the front.
  std::deque<std::shared_ptr<TimerData>>& EndTimerDataList() { return endTimerDataList_; }
  // The one that is being finished, which may outlive the screen that took it.
  TaskHandle& Finishing() { return finishing_; }

 private:
  void Append(TimerType type, int target_id, DateTime end_time);
  DateTime WithTutorialDelay(DateTime end_time) const;
  Task Tick();

  Records<TimerData> timerDataList_;
  std::deque<std::shared_ptr<TimerData>> endTimerDataList_;
  Callback<bool()> in_tutorial_;
  TaskHandle tick_;
  TaskHandle finishing_;
};

}  // namespace dovra
