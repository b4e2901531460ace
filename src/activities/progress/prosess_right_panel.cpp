#include "activities/progress/prosess_right_panel.h"

#include <algorithm>

#include "activities/progress/progress_texts.h"
#include "activities/progress/timer_ends.h"
#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/dialog/dialog_manager.h"
#include "data/dovra_data_manager.h"
#include "data/timer_manager.h"

namespace dovra {
namespace {

constexpr int kExplorationTab = static_cast<int>(TimerType::Exploration);

// The oldest countdown that has run out, taken off the queue; null when none has.
std::shared_ptr<TimerData> TakeEndedTimer() {
  auto& queue = TimerManager::instance()->EndTimerDataList();
  if (queue.empty()) return nullptr;
  auto timer = std::move(queue.front());
  queue.pop_front();
  return timer;
}

void AddOnce(std::vector<int>& ids, int id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

void ProsessRightPanel::SetView() {
  OpenPanel();
  timerList_.SelectTab(kExplorationTab);
}

void ProsessRightPanel::RefreshList() {
  EnsureInit();
  if (isOpened()) timerList_.Reload();
}

ProsessRightPanel::TimerList::Entries ProsessRightPanel::TimersOfTab() const {
  const auto type = static_cast<TimerType>(timerList_.tab());
  TimerList::Entries timers = TimerManager::instance()->GetTimerDataList(type);
  CacheIcons(timers);
  return timers;
}

// The rows show their icons themselves; this reads each bundle once for the whole kind.
void ProsessRightPanel::CacheIcons(const TimerList::Entries& timers) const {
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  const Ref<CacheManager> cache = CacheManager::instance();
  std::vector<int> species, stack_items, shapes;
  for (const auto& timer : timers) {
    if (timer->TargetTimerType() == TimerType::Exploration) {
      const auto exploration = store->ExplorationData().Get(timer->TargetID());
      const auto monster =
          exploration ? store->GetMonsterData(exploration->user_monster_id) : nullptr;
      if (monster) AddOnce(species, monster->species_id);
    } else if (const auto job = store->MakingData().Get(timer->TargetID())) {
      const auto recipe = MasterData::GetRecipeData(job->target_recipe_id, job->making_type);
      const auto product = recipe ? ProducedItem(*recipe) : std::nullopt;
      if (product) AddOnce(product->furniture ? shapes : stack_items, product->icon_id);
    }
  }
  if (!species.empty()) cache->StartTask(cache->CacheMonstersFaceIcons(std::move(species)));
  if (!stack_items.empty()) cache->StartTask(cache->CacheIconStackItem(std::move(stack_items)));
  if (!shapes.empty()) cache->StartTask(cache->CacheIconFurniture(std::move(shapes)));
}

void ProsessRightPanel::ShowRow(ProgressListItem& row, const std::shared_ptr<TimerData>& timer) {
  row.SetView(timer);
  // Finishing a shown countdown takes it out of the list.
  timer->SetEndEvent(Bind(this, &ProsessRightPanel::RefreshList));
}

Task ProsessRightPanel::ExecuteTimer() {
  EnsureInit();
  while (true) {
    // Any open dialog goes first. Each result is closed before the next call is sent,
    // also one that an earlier visit of the home screen has left.
    TaskHandle earlier = TimerManager::instance()->Finishing();
    co_await earlier;
    while (!DialogManager::isAnyOpened()) {
      const std::shared_ptr<TimerData> timer = TakeEndedTimer();
      if (!timer) break;
      TaskHandle finishing = TimerManager::instance()->Finishing() =
          StartAction(FinishTimer(timer));
      co_await finishing;
    }
    co_await Seconds(1);
  }
}

}  // namespace dovra
