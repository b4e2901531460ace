/*
 * Covers activities that run against the clock: the home screen's progress panel, the calls that
 * end an outing or a job when its time is up, and the tutorial quests that wait for them. Tests
 * either place activities in the store with a chosen end or advance the device's clock past
 * existing ones. Ends are handled one at a time: a call goes out, its result is shown, and the
 * next waits until that is closed. Open dialogs hold back both the calls and the results, so many
 * tests count calls to the server around opening and closing one.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "core/dialog/dialog_manager.h"
#include "core/game_clock.h"
#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/timer_manager.h"
#include "platform/format.h"
#include "story/tutorial_manager.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using testing::IsSupersetOf;

constexpr int kForest = 1;
// The recipe whose product the panel names ゆらめく燭台, and the plan item shown with it as 燭台の設計図.
constexpr int kCandleRecipe = 1, kCandlePlan = 1300000;

// The settled player at home, with activities that the store is given here.
class ProgressPanelTest : public GameTest {
 protected:
  ProgressPanelTest() { Play("include steps/start.drive\n screen MainScene\n run 1"); }

  // The end is stored as text in whole seconds, so any fraction of the current second is lost.
  // Tests therefore compare differences or leave some slack.
  static std::string EndIn(int seconds) {
    return (GameClock::NowTime() + TimeSpan::FromSeconds(seconds)).ToString("yyyy-MM-dd HH:mm:ss");
  }
  static DovraDataManager& Store() { return *DovraDataManager::instance(); }

  // Monsters that are home go out, each a second later than the one before, the first for an
  // hour.
  std::vector<std::string> SendOut(int count) {
    // The names come back in the order in which the outings end. Fewer than asked for are returned
    // when too few monsters are home, so the caller checks the size.
    std::vector<std::string> names;
    for (const auto& [id, monster] : Store().PlayerUserData().MonsterData) {
      if (std::ssize(names) == count) break;
      // Passes over a monster that is out already, whose record would otherwise be replaced.
      if (Store().ExplorationData().contains(id)) continue;
      const auto outing = std::make_shared<trn::ExplorationData>(
          trn::ExplorationData{.id = id,
                               .user_monster_id = id,
                               .end_date = EndIn(3600 + std::ssize(names)),
                               .place_id = kForest});
      Store().ExplorationData()[id] = outing;
      // The store and the timers are told separately: the record alone would be listed, and the
      // timer is what watches for its end.
      TimerManager::instance()->AddTimerData(*outing);
      names.push_back(monster->name);
    }
    return names;
  }

  void StartJob(int id, int recipe, int seconds) {
    const auto job = std::make_shared<trn::MakingData>(
        trn::MakingData{.id = id,
                        .making_type = ConstSetting::RecipeType::Make,
                        .recipe_mst_item_id = kCandlePlan,
                        .target_recipe_id = recipe,
                        .end_date = EndIn(seconds)});
    Store().MakingData()[id] = job;
    TimerManager::instance()->AddTimerData(*job);
  }

  void OpenPanel() { Play("tap @progressIcon\n run 0.5"); }

  // The times on the page, in seconds, from the top.
  std::vector<int> SecondsLeft() const {
    std::vector<int> seconds;
    for (const std::string& text : Texts()) {
      int h = 0, m = 0, s = 0;
      // Only a text from which all three numbers are read counts as a time; other texts on the
      // page are passed over.
      if (std::sscanf(text.c_str(), "残り %d:%d:%d", &h, &m, &s) == 3) {
        seconds.push_back(h * 3600 + m * 60 + s);
      }
    }
    return seconds;
  }
};

// The settled player has one monster out already, which comes back first.
TEST_F(ProgressPanelTest, SevenOutingsFillTwoPagesWhoseTimesTick) {
  const auto names = SendOut(6);
  ASSERT_EQ(names.size(), 6u);
  OpenPanel();
  // A page holds six. The earlier outing comes first, so names[0] to names[4] fill the rest of
  // page one and names[5] is alone on page two.
  EXPECT_THAT(Texts(),
              IsSupersetOf<std::vector<std::string>>({names[0], names[4], "ささやきの森", "1/2"}));
  EXPECT_FALSE(Shows(names[5]));
  const std::vector<int> before = SecondsLeft();
  ASSERT_EQ(before.size(), 6u);
  // Entry 0 is the outing that was there before. Entries 1 to 5 end after 3600 to 3604 seconds,
  // which makes a difference of 4 however much time has passed since.
  EXPECT_EQ(before[5] - before[1], 4);
  Run(1);
  EXPECT_EQ(SecondsLeft()[1], before[1] - 1);

  Tap("@btnRightMove");
  EXPECT_TRUE(Shows(names[5]) && Shows("2/2"));
  EXPECT_FALSE(Shows(names[0]));

  // The panel opens again on the outings' first page.
  Play("tap @tab0\n tap @closeButton\n run 1\n tap @progressIcon\n run 0.5");
  EXPECT_TRUE(Shows(names[0]) && Shows("1/2"));
}

TEST_F(ProgressPanelTest, AJobShowsWhatItMakesFromWhatAndOneWithoutItsRecipeNoTime) {
  StartJob(901, kCandleRecipe, 90 * 60);
  // No recipe has the id 404, so this job adds no time to the page.
  StartJob(902, 404, 30);
  OpenPanel();
  Tap("@tab0");
  EXPECT_TRUE(Shows("【作成】ゆらめく燭台") && Shows("燭台の設計図"));
  const std::vector<int> times = SecondsLeft();
  ASSERT_EQ(times.size(), 2u) << "the settled player's job and 901";
  // Job 901 had 90 minutes at the start; the slack allows for the time that opening the panel
  // took. It comes after the earlier job, which ends sooner.
  EXPECT_GT(times[1], 80 * 60);
}

TEST_F(ProgressPanelTest, AFailedEndIsToldAndKeepsItsJobAndTheNextWaitsUntilThatIsClosed) {
  constexpr char kEnd[] = "/make/make_item_end";
  // Refuses the end call twice, once for each of the two jobs.
  server().FailCall(kEnd, sandbox::Fault::kRefusal, 2);
  StartJob(901, kCandleRecipe, 2);
  StartJob(902, kCandleRecipe, 2);
  Run(4);
  // Both jobs are over by now, yet only one call has gone out.
  EXPECT_EQ(server().CallCount(kEnd), 1);
  // Closes the server's own message; the one about the timer follows it.
  Tap("@dialogOk");
  Wait("タイマー処理に失敗しました。");
  // Time alone must not send the second end while the message is open.
  Run(2);
  EXPECT_EQ(server().CallCount(kEnd), 1);
  Dismiss("タイマー処理に失敗しました。");
  EXPECT_EQ(server().CallCount(kEnd), 2);
  // A refused end removes nothing from the store.
  EXPECT_TRUE(Store().MakingData().contains(901) && Store().MakingData().contains(902));
}

TEST_F(ProgressPanelTest, NothingEndsWhileAnotherDialogIsOpen) {
  DialogManager::ShowMessageDialog("ほかの知らせ");
  StartJob(901, kCandleRecipe, 1);
  // The job ran out long ago, and only the open dialog keeps its end from being sent.
  Run(4);
  EXPECT_EQ(server().CallCount("/make/make_item_end"), 0);
  Dismiss("ほかの知らせ");
  Run(1);
  EXPECT_EQ(server().CallCount("/make/make_item_end"), 1);
}

// The settled player's outing and job, which end within minutes, end in the same second here.
class EndQueueTest : public ProgressPanelTest {
 protected:
  static constexpr char kOutingEnd[] = "/monster/exploration_end";
  static constexpr char kJobEnd[] = "/make/make_item_end";

  // Moves the clock without running a frame, so both ends are overdue together at the next step.
  void SkipPastBothEnds() { platform::device().clock().Advance(TimeSpan::FromMinutes(5)); }
  // Goes frame by frame and stops as soon as the call is counted, so a test can act between the
  // sending and the showing of the result. It gives up after 90 frames. The assertion leaves only
  // this helper, not the test that called it.
  void StepUntilSent(const char* path) {
    for (int frame = 0; frame < 90 && server().CallCount(path) == 0; ++frame) Step();
    ASSERT_EQ(server().CallCount(path), 1) << path;
  }
};

TEST_F(EndQueueTest, AResultWaitsForADialogThatOpenedMeanwhileAndTheNextEndForTheResult) {
  SkipPastBothEnds();
  StepUntilSent(kOutingEnd);
  // Opened after the call went out and before its result is shown, so the result has to wait
  // although the call itself was not held back.
  DialogManager::ShowMessageDialog("ほかの知らせ");
  Run(2);
  EXPECT_FALSE(Shows("おでかけから帰りました！"));
  Dismiss("ほかの知らせ");
  Wait("おでかけから帰りました！");
  Run(2);
  // The job has been overdue as long as the outing, but its end waits until the outing's result is
  // closed.
  EXPECT_EQ(server().CallCount(kJobEnd), 0);
  Tap("@dialogOk");
  Wait("作成成功！");
  EXPECT_EQ(server().CallCount(kJobEnd), 1);
  EXPECT_TRUE(Store().ExplorationData().empty() && Store().MakingData().empty());
}

// A dialog of its own, as the support's is, holds the ends back as the general one does, and the
// result waits until the last dialog has closed.
TEST_F(EndQueueTest, EveryDialogHoldsBackTheEndsAndTheirResults) {
  DialogManager::ShowSupportDialog();
  SkipPastBothEnds();
  Run(3);
  EXPECT_EQ(server().CallCount(kOutingEnd), 0);
  Tap("@closeSupport");
  StepUntilSent(kOutingEnd);

  DialogManager::ShowSupportDialog();
  DialogManager::ShowMessageDialog("ほかの知らせ");
  Run(2);
  // One of the two dialogs is closed and the other is still open, which is enough to keep the
  // result back.
  Dismiss("ほかの知らせ");
  Run(2);
  EXPECT_FALSE(Shows("おでかけから帰りました！"));
  Tap("@closeSupport");
  Wait("おでかけから帰りました！");
}

TEST_F(EndQueueTest, EndsThatTheHomeScreenLeftBehindAreNotSentAgain) {
  SkipPastBothEnds();
  StepUntilSent(kOutingEnd);
  // Leaves the home screen while the end is under way. The outing must still be taken from the
  // store, or coming home would find it overdue and send its end again.
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameQuest);
  Screen("QuestScene");
  EXPECT_TRUE(Store().ExplorationData().empty());
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
  Screen("MainScene");
  Play("tap-until @dialogOk 進行\n run 3");
  Play("tap-until @dialogOk 進行\n run 3");
  // Counted over both visits to the home screen: one call for the outing and one for the job.
  EXPECT_EQ(server().CallCount(kOutingEnd), 1);
  EXPECT_EQ(server().CallCount(kJobEnd), 1);
  EXPECT_TRUE(Store().MakingData().empty());
}

}  // namespace
}  // namespace dovra

namespace dovra {
namespace {

// A player of the tutorial whose outing or workshop job, begun for its quest, is under way.
class TutorialEndsTest : public GameTest {
 protected:
  // Saves the status before the restart so that the game starts from it. Doubled braces stand for
  // single ones in the format, so quest 3 is saved with quest 2 cleared, quest 3 accepted and
  // progress 1.
  void StartAt(int quest) {
    GlobalData::SaveTutorialStatus(
        Format(R"({{"ClearQuestID":{0},"AcceptQuestID":{1},"ProgressID":1,"StartTutorial":true}})",
               quest - 1, quest));
    Restart();
    // The story of the activity under way has been read.
    Play("include steps/start.drive\n screen MainScene\n tap-until @mesButton @mainMenuButton");
    // An hour takes both the outing and the job past their ends.
    platform::device().clock().Advance(TimeSpan::FromHours(1));
  }
  static int Progress() { return TutorialManager::CurrentQuestProgressID(); }
};

TEST_F(TutorialEndsTest, TheOutingOfTheThirdQuestAchievesItAndTheStoryGoesOnOnceItsResultIsClosed) {
  StartAt(3);
  Wait("がおでかけから帰りました！");
  // The quest is achieved as soon as the outing's result shows, while the story waits for that
  // result to be closed.
  EXPECT_EQ(Progress(), TutorialManager::QuestProgressAchieveID);
  Tap("@dialogOk");
  Wait("ぶじのお帰り");
  // The job's result follows the story, and the accepted quest is still the third.
  Wait("作成成功！");
  EXPECT_EQ(TutorialManager::CurrentAcceptQuestID(), 3);
}

TEST_F(TutorialEndsTest, TheJobOfTheFourthQuestAchievesItAndNotTheOuting) {
  StartAt(4);
  Wait("がおでかけから帰りました！");
  // The outing comes home first here too, but the fourth quest is about the job, so the progress
  // stays where StartAt() put it.
  EXPECT_EQ(Progress(), 1);
  Tap("@dialogOk");
  Wait("作成成功！");
  EXPECT_EQ(Progress(), TutorialManager::QuestProgressAchieveID);
  Tap("@dialogOk");
  // The story goes on only after the job's result has been closed.
  Wait("できたー！");
}

}  // namespace
}  // namespace dovra
