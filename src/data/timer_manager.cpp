/*
 * Builds timers from the activities in the store and drives them with one task. Append starts that
 * task when it is not running, and the task ends by itself once no timer is left in the running
 * list. A timer whose time is up moves to the ended queue, where the look-ups by type no longer
 * find it. After ResetTimerData both lists are empty, which InitTimerData needs before it builds
 * anything.
 */
#include "data/timer_manager.h"

#include <algorithm>

#include "data/dovra_data_manager.h"

namespace dovra {
namespace {

constexpr double kTutorialDelaySeconds = 10;

}  // namespace

void TimerManager::InitTimerData() {
  if (!timerDataList_.empty() || !endTimerDataList_.empty()) return;
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  for (const auto& [id, exploration] : store->ExplorationData()) AddTimerData(*exploration);
  for (const auto& [id, job] : store->MakingData()) AddTimerData(*job);
  for (const auto& [id, function] : store->GetRoomFunctions()) AddTimerData(*function);
  // The first of them started the tick. Starting over queues at once all that ended while away.
  tick_.Stop();
  tick_ = StartTask(Tick());
}

void TimerManager::AddMissingTimerData() {
  // The ended queue is searched too, because an activity in the store may already wait there and
  // would otherwise be queued a second time.
  const auto known = [this](TimerType type, int target_id) {
    return GetTimerData(type, target_id) ||
           std::ranges::any_of(endTimerDataList_, [&](const auto& timer) {
             return timer->TargetTimerType() == type && timer->TargetID() == target_id;
           });
  };
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  for (const auto& [id, exploration] : store->ExplorationData()) {
    if (!known(TimerType::Exploration, exploration->user_monster_id)) AddTimerData(*exploration);
  }
  for (const auto& [id, job] : store->MakingData()) {
    if (!known(TimerType::Make, job->id)) AddTimerData(*job);
  }
  for (const auto& [id, function] : store->GetRoomFunctions()) {
    if (!known(TimerType::RoomFunction, function->mst_room_function_id)) AddTimerData(*function);
  }
}

void TimerManager::ResetTimerData() {
  timerDataList_.clear();
  endTimerDataList_.clear();
  // The task in finishing_ is left as it is.
  tick_.Stop();
}

void TimerManager::AddTimerData(const trn::MakingData& job) {
  if (job.end_date.empty()) return;
  Append(TimerType::Make, job.id, WithTutorialDelay(job.EndDate()));
}

void TimerManager::AddTimerData(const trn::ExplorationData& exploration) {
  if (exploration.end_date.empty()) return;
  Append(TimerType::Exploration, exploration.user_monster_id,
         WithTutorialDelay(exploration.EndDate()));
}

void TimerManager::AddTimerData(const trn::RoomFunctionData& function) {
  if (function.add_limit_date.empty()) return;
  // Moving the end keeps the same timer object, so those who hold it see the new time and its end
  // event stays. Once the timer has run out it is not found here, and a new boost gets a new one.
  // Boosts take no tutorial delay.
  if (const auto timer = GetTimerData(TimerType::RoomFunction, function.mst_room_function_id)) {
    timer->UpdataEndTime(function.AddLimitDate());
  } else {
    Append(TimerType::RoomFunction, function.mst_room_function_id, function.AddLimitDate());
  }
}

Records<TimerData> TimerManager::GetTimerDataList(TimerType type) const {
  // The list is a copy, so the caller can walk it while timers come and go, but the timers in it
  // are shared.
  Records<TimerData> timers = timerDataList_;
  std::erase_if(timers, [&](const auto& timer) { return timer->TargetTimerType() != type; });
  return timers;
}

std::shared_ptr<TimerData> TimerManager::GetTimerData(TimerType type, int target_id) const {
  for (const auto& timer : timerDataList_) {
    if (timer->TargetTimerType() == type && timer->TargetID() == target_id) return timer;
  }
  return nullptr;
}

void TimerManager::Append(TimerType type, int target_id, DateTime end_time) {
  timerDataList_.push_back(std::make_shared<TimerData>(target_id, end_time, type));
  if (!tick_.running()) tick_ = StartTask(Tick());
}

DateTime TimerManager::WithTutorialDelay(DateTime end_time) const {
  return in_tutorial_() ? end_time + TimeSpan::FromSeconds(kTutorialDelaySeconds) : end_time;
}

Task TimerManager::Tick() {
  while (!timerDataList_.empty()) {
    // The old list is taken out whole and walked while the member fills up again with those still
    // running, which keeps their order.
    for (auto& timer : std::exchange(timerDataList_, {})) {
      timer->UpdataTimeSpan();
      // The fraction is dropped, so a timer with 0.4 seconds left gives 0 and has ended.
      if (timer->TimerInt() > 0) {
        timerDataList_.push_back(std::move(timer));
      } else {
        endTimerDataList_.push_back(std::move(timer));
      }
    }
    // The list is looked at again only after the wait, so a timer added in that second is picked
    // up by this same task.
    co_await Seconds(1);
  }
}

}  // namespace dovra
