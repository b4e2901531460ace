#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "home/care/monster_menu.h"
#include "home/main/main_menu.h"
#include "home/main/main_scene.h"
#include "home/main/progress_panel.h"
#include "home/main/tutorial_step.h"
#include "room/room_scene.h"
#include "story/visual_novel_manager.h"
#include "story/visual_novel_scene.h"

namespace dovra {

Task MainScene::LoadTutorialStory() {
  co_await SceneLoadManager::LoadVisualNovel();
  if (!SceneLoadManager::LoadedVisualNovel()) co_return;
  co_await VisualNovelManager::instance()->LoadScenario(TutorialManager::TutorialScenarioName);
}

void MainScene::ResumeTutorial() {
  using enum TutorialStep::Lesson;
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  // The game was left between the summons and its message, and there may be nobody else to summon.
  if (TutorialStep().Asks(kSummon) && store->GetMonsterUseCount() > 0) {
    TutorialManager::QuestProgress(true);
  }
  // Or between the first workshop job's start and its message: the recipe item is gone, so the
  // job is the one to wait for.
  if (TutorialStep().Asks(kWorkshop) && !store->MakingData().empty()) {
    TutorialManager::QuestProgress(false);
  }
  // Or between the layout save and its message: the server has counted the save, and the quest
  // awaits its reward.
  if (TutorialStep().Asks(kLayout) && store->QuestCompleteCount() > 0) {
    TutorialManager::QuestProgress(true);
  }
  // Or after the server ended the outing or the job and before the device heard of it: nothing is
  // left to wait for, and what it brought is in the store.
  if ((TutorialStep().Awaits(kGoOut) && store->ExplorationData().empty()) ||
      (TutorialStep().Awaits(kWorkshop) && store->MakingData().empty())) {
    TutorialManager::QuestProgress(true);
  }

  const std::string label = TutorialManager::GetScenarioLabel();
  if (const Ref<VisualNovelManager> story = VisualNovelManager::instance()) {
    if (!story->isRunning()) {
      story->StartScenario(label, &MainScene::EndScenario);
    } else if (!label.empty()) {
      story->GotoLabel(label);
      VisualNovelScene::SystemInput();
    }
  }
  TutorialManager::QuestReview();
}

void MainScene::EndScenario() { SceneLoadManager::UnLoadVisualNovel(); }

void MainScene::SetTutorialView() {
  using enum TutorialStep::Lesson;
  const TutorialStep step;
  if (!mainMenu_->isOpend() && (step.LeadsToBoard() || step.accepted == kSummon ||
                                step.accepted == kLayout || step.Asks(kWorkshop))) {
    // The open progress panel covers the menu button.
    if (progressPanel_ && progressPanel_->isOpened()) {
      TutorialManager::ShowTutorialTap(progressPanel_->node().Find("closeButton"));
    } else {
      TutorialManager::ShowTutorialTap(mainMenuButton_);
    }
  }

  tutorialCoroutine_.Stop();
  if (monsterMenu_->isOpened() || RoomScene::instance()->CurrentMonsterObject()) return;
  if (step.Asks(kMeal) || (step.Asks(kGoOut) && monsterMenu_->OffersOutings())) {
    tutorialCoroutine_ = StartTask(FollowTutorialMonster());
  }
}

Task MainScene::FollowTutorialMonster() {
  const Ref<RoomScene> room = RoomScene::instance();
  if (!room->TutorialMonsterObject()) co_return;
  TutorialManager::ShowTutorialTap(this);
  while (const Ref<MonsterObject> monster = room->TutorialMonsterObject()) {
    const Vec2 head = monster->node().world_position() + Vec2{0, 48};
    TutorialManager::TutorialTap()->SetWorldPosition(room->RoomCamera()->WorldToCanvas(head));
    co_await NextFrame();
  }
}

}  // namespace dovra
