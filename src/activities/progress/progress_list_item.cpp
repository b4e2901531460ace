/*
 * Fills one row of the progress list from a timer. SetView clears the row, then looks up what the
 * timer's id stands for, an exploration or a workshop job, and starts the countdown only when the
 * lookups succeed. The row keeps the timer so that ResetItem can take its end event off again.
 */
#include "activities/progress/progress_list_item.h"

#include "activities/progress/progress_texts.h"
#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "data/dovra_data_manager.h"
#include "data/timer_data.h"
#include "engine/ui/countdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/format.h"

namespace dovra {

void ProgressListItem::SetView(std::shared_ptr<TimerData> timer_data) {
  ResetItem();
  // Timers of a type other than Exploration are looked up as workshop jobs.
  const bool known = timer_data->TargetTimerType() == TimerType::Exploration
                         ? ShowExploration(*timer_data)
                         : ShowMaking(*timer_data);
  // currentTimerData_ stays null here, as ResetItem has cleared it.
  if (!known) return;
  timeText_->CountTo(timer_data->EndTime());
  currentTimerData_ = std::move(timer_data);
}

bool ProgressListItem::ShowExploration(const TimerData& timer) {
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  const auto exploration = store->ExplorationData().Get(timer.TargetID());
  if (!exploration) return false;
  const auto monster = store->GetMonsterData(exploration->user_monster_id);
  const auto place = MasterData::GetExplorationPlacesData(exploration->place_id);
  // Checked before the first text is set, so a row with a missing record stays blank.
  if (!monster || !place) return false;
  nameText_->SetText(monster->name);
  infoText_->SetText(place->name);
  monsterFaceRect_->SetActive(true);
  CacheManager::instance()->ShowMonsterFaceIcon(monster->species_id, *monsterFaceRect_);
  return true;
}

bool ProgressListItem::ShowMaking(const TimerData& timer) {
  const auto job = DovraDataManager::instance()->MakingData().Get(timer.TargetID());
  if (!job) return false;
  const auto recipe = MasterData::GetRecipeData(job->target_recipe_id, job->making_type);
  if (!recipe) return false;
  const auto product = ProducedItem(*recipe);
  if (!product) return false;
  infoText_->SetText(MasterData::GetStackItemName(job->recipe_mst_item_id));
  nameText_->SetText(
      Format("【{0}】{1}", ConstSetting::RecipeTypeStrings[job->making_type], product->name));
  itemIconImage_->node().SetActive(true);
  const Ref<CacheManager> cache = CacheManager::instance();
  if (product->furniture) {
    cache->ShowIconFurniture(product->icon_id, *itemIconImage_);
  } else {
    cache->ShowIconStackItem(product->icon_id, *itemIconImage_);
  }
  return true;
}

void ProgressListItem::ResetItem() {
  // Taken off while the pointer is still held, so that the timer's end no longer calls back for
  // this row.
  if (currentTimerData_) currentTimerData_->RemoveEndEvent();
  currentTimerData_ = nullptr;
  // Stopped before the text is cleared, so that the countdown does not write over it.
  timeText_->Stop();
  for (const auto& text : {nameText_, infoText_, timeText_->node().Get<ui::Text>()}) {
    text->SetText("");
  }
  itemIconImage_->SetSprite({});
  itemIconImage_->node().SetActive(false);
  CacheManager::RemovePortrait(*monsterFaceRect_);
  monsterFaceRect_->SetActive(false);
}

}  // namespace dovra
