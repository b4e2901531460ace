#include <algorithm>

#include "activities/quest/quest_scene_script.h"
#include "core/dialog/ask.h"
#include "core/scene_load_manager.h"
#include "data/requests/quest_data_manager.h"
#include "story/tutorial_manager.h"
#include "story/visual_novel_manager.h"
#include "story/visual_novel_scene.h"

namespace dovra {
namespace {

using ConstSetting::QuestStatus;
using Tutorial = TutorialManager;

// Off the captions, which the marker would hide.
constexpr Vec2 kOnRow{150, -24};  // and low, off the tabs above
constexpr Vec2 kOnButton{100, 4};

int NextTutorialQuestID() { return Tutorial::CurrentClearQuestID() + 1; }

std::shared_ptr<trn::QuestData> NextTutorialQuest() {
  for (auto& quest : QuestDataManager::instance()->GetQuestData(ConstSetting::QuestType::Normal)) {
    if (quest->mst_quest_id == NextTutorialQuestID()) return quest;
  }
  return nullptr;
}

// With an empty label a waiting story goes on where it stands.
void PlayStory(const std::string& label) {
  const Ref<VisualNovelManager> story = VisualNovelManager::instance();
  if (!story) return;
  if (story->isRunning()) return VisualNovelScene::SystemInput(label);
  story->StartScenario(label, SceneLoadManager::UnLoadVisualNovel);
}

}  // namespace

// A reply that was lost, or that the player did not stay for, leaves the device behind the server.
// Neither an acceptance nor an achievement is reported twice, so the list has to tell.
void QuestSceneScript::CatchUpTutorial() {
  const auto& to_report = QuestDataManager::instance()->rewardQuests();
  while (!Tutorial::EndTutorial()) {
    const auto quest = NextTutorialQuest();
    if (!quest || quest->status == QuestStatus::Unaccepted) return;
    const bool complete = quest->status == QuestStatus::Complete;
    if (Tutorial::CurrentAcceptQuestID() != quest->mst_quest_id) {
      Tutorial::QuestAccept(quest->mst_quest_id);
      acceptance_recovered_ = !complete;
    }
    if (!complete || std::ranges::count(to_report, quest) > 0) return;
    Tutorial::QuestClear();
    // Nothing would resume the waiting story any more.
    if (Tutorial::EndTutorial()) SceneLoadManager::UnLoadVisualNovel();
  }
}

void QuestSceneScript::ResumeTutorial() {
  if (acceptance_recovered_) {
    StartAction(AnnounceAcceptance());
    return;
  }
  if (const std::string label = Tutorial::GetScenarioLabel(); !label.empty()) PlayStory(label);
  Tutorial::QuestReview();
}

void QuestSceneScript::ClearTutorialQuest() {
  // The reward talk has no label. It follows the part that sends the player here, which has not
  // been played when the device missed the achievement.
  const bool expected = Tutorial::CurrentQuestProgressID() == Tutorial::QuestProgressAchieveID;
  Tutorial::QuestClear();
  if (expected) return PlayStory("");
  PlayStory(Tutorial::EndTutorial() ? "End" : Tutorial::GetScenarioLabel());
}

void QuestSceneScript::SetTutorialView() {
  if (Tutorial::EndTutorial() || Tutorial::CurrentAcceptQuestID() != 0) return;
  if (const auto* quest = questList_.selected();
      quest && (*quest)->status != QuestStatus::Complete) {
    return Tutorial::ShowTutorialTap(acceptButton_, kOnButton);
  }
  for (const Ref<QuestListItem>& row : questList_.rows()) {
    const auto quest = row->CurrentQuestData();
    if (quest && quest->mst_quest_id == NextTutorialQuestID()) {
      return Tutorial::ShowTutorialTap(row, kOnRow);
    }
  }
}

}  // namespace dovra
