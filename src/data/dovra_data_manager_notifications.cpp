/*
 * Schedules a local notification for the end of each running job and exploration when the
 * application is paused, and cancels them when it resumes.
 */
#include "content/master/master_data.h"
#include "data/dovra_data_manager.h"
#include "platform/format.h"
#include "platform/log.h"
#include "util/local_notification_manager.h"

namespace dovra {
namespace {

constexpr int kBadgeNumber = 1;

}  // namespace

void DovraDataManager::OnApplicationPause(bool paused) {
  Log("OnApplicationPause : {0}", paused);
  if (paused) {
    SetNotification();
  } else {
    // Cancelling everything on resume lets the next pause schedule afresh from the records held by
    // then, without doubling the earlier notifications.
    LocalNotificationManager::CancelAll();
  }
}

void DovraDataManager::SetNotification() const {
  Log("【SetNotification】MakingData : {0}", makingData_.size());
  for (const auto& [id, job] : makingData_) {
    LocalNotificationManager::SendLocalNotifivation(job->EndDate(), "ドヴラナ!! 悪魔工房",
                                                    "アイテム作成か完了しました！", kBadgeNumber);
  }

  Log("【SetNotification】ExplorationData : {0}", explorationData_.size());
  for (const auto& [id, exploration] : explorationData_) {
    const auto monster = GetMonsterData(exploration->user_monster_id);
    const auto place = MasterData::GetExplorationPlacesData(exploration->place_id);
    // The text needs both names, so an exploration whose monster or place cannot be found gets no
    // notification, and the loop goes on with the next.
    if (!monster || !place) continue;
    LocalNotificationManager::SendLocalNotifivation(
        exploration->EndDate(), "ドヴラナ!! おでかけ",
        Format("{0}が{1}から帰ってきました！", monster->name, place->name), kBadgeNumber);
  }
}

}  // namespace dovra
