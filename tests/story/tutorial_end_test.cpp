/*
 * Plays the tutorial's last step, from the call of QuestClear to the manager's disappearance. The
 * fixture stores a status with quest 5 accepted and progress 99, restarts the game from it and
 * goes to MainScene. The tests then call QuestClear and look at what follows: the login bonus
 * call, the dialog when that call fails, or TranceScene for an expired player.
 */
#include "core/global_data.h"
#include "story/tutorial_manager.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

// A player who has come home with the last quest done.
class TutorialEndTest : public GameTest {
 protected:
  explicit TutorialEndTest(sandbox::Preset player = sandbox::Preset::kNewcomer) : GameTest(player) {
    GlobalData::SaveTutorialStatus(
        R"({"ClearQuestID":4,"AcceptQuestID":5,"ProgressID":99,"StartTutorial":true})");
    Restart();
    for (const char* name : {"RoomScene", "MainScene", "TranceScene"}) RegisterEmptyScene(name);
    Play("include steps/start.drive\nscreen MainScene");
    TutorialManager::AddProgressEvent([] { ADD_FAILURE() << "the end is no progress step"; });
  }
};

TEST_F(TutorialEndTest, AsksForTheLoginBonusAndGoes) {
  // Taken while the manager lives, so that the reference turning false below shows that the marker
  // went with it.
  const Ref<Node> marker = TutorialManager::TutorialTap();
  TutorialManager::ShowTutorialTap(*world().scenes().back());
  TutorialManager::QuestClear();
  WaitUntil("the manager's end", [] { return !TutorialManager::instance(); });
  EXPECT_FALSE(marker);
  EXPECT_EQ(server().CallCount("/main/login_bonus"), 1);
  EXPECT_FALSE(SceneLoadManager::IsCovered());
}

TEST_F(TutorialEndTest, StaysEndedWhenTheBonusFails) {
  server().FailCall("/main/login_bonus", sandbox::Fault::kRefusal);
  TutorialManager::QuestClear();
  Wait("エラー");
  EXPECT_TRUE(TutorialManager::EndTutorial());
  // Asked once more from the stored status: the end has to be saved even though the bonus was
  // refused.
  Restart();
  EXPECT_TRUE(TutorialManager::EndTutorial());
}

TEST_F(TutorialEndTest, GoesWhenTheBonusCannotBeAskedFor) {
  Play("network none");
  TutorialManager::QuestClear();
  Wait("ネットワークに接続されていません。");
  EXPECT_FALSE(TutorialManager::instance()) << "gone at once, behind the dialog that says why";
  Dismiss("ネットワークに接続されていません。");
  EXPECT_FALSE(TutorialManager::instance());
  EXPECT_TRUE(TutorialManager::EndTutorial());
  EXPECT_EQ(server().CallCount("/main/login_bonus"), 0);
}

struct ExpiredTutorialEndTest : TutorialEndTest {
  ExpiredTutorialEndTest() : TutorialEndTest(sandbox::Preset::kExpired) {}
};

TEST_F(ExpiredTutorialEndTest, LeadsToReincarnation) {
  TutorialManager::QuestClear();
  Screen("TranceScene");
}

}  // namespace
}  // namespace dovra
