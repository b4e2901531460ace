#include "activities/progress/timer_ends.h"

#include "activities/progress/progress_texts.h"
#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/make_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/request.h"
#include "data/requests/room_data_manager.h"
#include "data/timer_data.h"
#include "net/response/item.h"
#include "net/response/monster.h"
#include "net/response/room.h"
#include "platform/format.h"
#include "room/room_scene.h"
#include "story/tutorial_manager.h"
#include "story/visual_novel_scene.h"

namespace dovra {
namespace {

DovraDataManager& Store() { return *DovraDataManager::instance(); }

// The end of a tutorial quest's activity: achieved at once, so that a restart finds it so, and
// the story goes on once the player has seen the result.
bool AchieveTutorialQuest(int quest) {
  if (TutorialManager::EndTutorial() || TutorialManager::CurrentAcceptQuestID() != quest ||
      TutorialManager::CurrentQuestProgressID() == TutorialManager::QuestProgressAchieveID) {
    return false;
  }
  TutorialManager::QuestProgress(true);
  return true;
}

void ResumeStory() { VisualNovelScene::SystemInput(TutorialManager::GetScenarioLabel()); }

// Null when the reply is not worth a result: the call did not start, maintenance took it over,
// or it failed, which the player has been told once this has returned.
template <class Record>
TaskOf<std::shared_ptr<Record>> Ask(Sender send) {
  Reply reply = co_await Request(std::move(send));
  if (reply.answered() && !reply) {
    co_await UntilNoDialogs();
    co_await TellError(kTimerFailed);
  }
  co_return reply ? reply.response->GetResObject<Record>() : nullptr;
}

Task MakeItemEnd(std::shared_ptr<TimerData> timer) {
  const int id = timer->TargetID();
  // The reply takes the job out of the store.
  const auto job = Store().MakingData().Get(id);
  const auto reply = co_await Ask<response::MakeItemEnd>([=](ViewStep step) {
    return MakeDataManager::instance()->Send_MakeItemEnd(id, timer, step);
  });
  if (!reply) co_return;
  timer->EndEventInvoke();
  // A result that cannot be told still achieves the quest, or the tutorial could not go on.
  const bool tutorial = AchieveTutorialQuest(4);
  if (!job || !reply->item_data) {
    if (tutorial) ResumeStory();
    co_return;
  }
  const EndMessage message = MakeItemEndMessage(job->making_type, reply->result, *reply->item_data);
  co_await UntilNoDialogs();
  co_await TellTitled(message.title, message.text);
  if (tutorial) ResumeStory();
}

Task MonsterExplorationEnd(std::shared_ptr<TimerData> timer) {
  const int id = timer->TargetID();
  const auto exploration = Store().ExplorationData().Get(id);
  const auto reply = co_await Ask<response::ItemAndMonsterResponse>([=](ViewStep step) {
    return MonsterDataManager::instance()->Send_MonsterExplorationEnd(id, 0, timer, step);
  });
  if (!reply) co_return;
  const auto monster = Store().GetMonsterData(id);
  if (monster) {
    if (const Ref<RoomScene> room = RoomScene::instance(); room && !RoomScene::isOtherDataMode()) {
      room->AddMonster(monster);
    }
  }
  timer->EndEventInvoke();
  const bool tutorial = AchieveTutorialQuest(3);
  if (!exploration || !monster || !reply->item_data ||
      !MasterData::GetExplorationPlacesData(exploration->place_id)) {
    if (tutorial) ResumeStory();
    co_return;
  }
  const EndMessage message = ExplorationEndMessage(monster->name, *reply->item_data);
  co_await UntilNoDialogs();
  Sounds::PlayVIC(Format("M{0:000}_LIFE{1:000}", monster->species_id, 9));
  co_await TellTitled(message.title, message.text);
  if (tutorial) ResumeStory();
}

Task RoomBoostEnd(std::shared_ptr<TimerData> timer) {
  const int id = timer->TargetID();
  const auto reply = co_await Ask<response::RoomFunctions>([=](ViewStep step) {
    return RoomDataManager::instance()->Send_RoomBoostEnd(id, timer, step);
  });
  if (!reply) co_return;
  timer->EndEventInvoke();
  if (const auto function = MasterData::GetRoomFunctionData(id)) {
    co_await UntilNoDialogs();
    co_await Tell(RoomBoostEndText(function->name));
  }
}

}  // namespace

Task FinishTimer(std::shared_ptr<TimerData> timer) {
  switch (timer->TargetTimerType()) {
    case TimerType::Make:
      co_return co_await MakeItemEnd(std::move(timer));
    case TimerType::Exploration:
      co_return co_await MonsterExplorationEnd(std::move(timer));
    case TimerType::RoomFunction:
      co_return co_await RoomBoostEnd(std::move(timer));
  }
}

}  // namespace dovra
