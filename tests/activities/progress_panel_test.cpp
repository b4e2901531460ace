#include <gmock/gmock.h>

#include <cstdio>

#include "core/dialog/dialog_manager.h"
#include "core/game_clock.h"
#include "data/dovra_data_manager.h"
#include "data/timer_manager.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using testing::IsSupersetOf;

constexpr int kForest = 1;
constexpr int kCandleRecipe = 1, kCandlePlan = 1300000;

// The settled player at home, with activities that the store is given here.
class ProgressPanelTest : public GameTest {
 protected:
  ProgressPanelTest() { Play("include steps/start.drive\n screen MainScene\n run 1"); }

  static std::string EndIn(int seconds) {
    return (GameClock::NowTime() + TimeSpan::FromSeconds(seconds)).ToString("yyyy-MM-dd HH:mm:ss");
  }
  static DovraDataManager& Store() { return *DovraDataManager::instance(); }

  // The first monsters go out, each a second later than the one before, the first for an hour.
  std::vector<std::string> SendOut(int count) {
    std::vector<std::string> names;
    for (const auto& [id, monster] : Store().PlayerUserData().MonsterData) {
      if (std::ssize(names) == count) break;
      const auto outing = std::make_shared<trn::ExplorationData>(
          trn::ExplorationData{.id = id,
                               .user_monster_id = id,
                               .end_date = EndIn(3600 + std::ssize(names)),
                               .place_id = kForest});
      Store().ExplorationData()[id] = outing;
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
      if (std::sscanf(text.c_str(), "残り %d:%d:%d", &h, &m, &s) == 3) {
        seconds.push_back(h * 3600 + m * 60 + s);
      }
    }
    return seconds;
  }
};

TEST_F(ProgressPanelTest, SevenOutingsFillTwoPagesWhoseTimesTick) {
  const auto names = SendOut(7);
  ASSERT_EQ(names.size(), 7u);
  OpenPanel();
  EXPECT_THAT(Texts(),
              IsSupersetOf<std::vector<std::string>>({names[0], names[5], "ささやきの森", "1/2"}));
  EXPECT_FALSE(Shows(names[6]));
  const std::vector<int> before = SecondsLeft();
  ASSERT_EQ(before.size(), 6u);
  EXPECT_EQ(before[5] - before[0], 5);
  Run(1);
  EXPECT_EQ(SecondsLeft()[0], before[0] - 1);

  Tap("@btnRightMove");
  EXPECT_TRUE(Shows(names[6]) && Shows("2/2"));
  EXPECT_FALSE(Shows(names[0]));

  // The panel opens again on the outings' first page.
  Play("tap @tab0\n tap @closeButton\n run 1\n tap @progressIcon\n run 0.5");
  EXPECT_TRUE(Shows(names[0]) && Shows("1/2"));
}

TEST_F(ProgressPanelTest, AJobShowsWhatItMakesFromWhatAndOneWithoutItsRecipeNoTime) {
  StartJob(901, kCandleRecipe, 90);
  StartJob(902, 404, 30);
  OpenPanel();
  EXPECT_TRUE(Shows("進行中のものはありません"));
  Tap("@tab0");
  EXPECT_TRUE(Shows("【作成】ゆらめく燭台") && Shows("燭台の設計図"));
  const std::vector<int> times = SecondsLeft();
  ASSERT_EQ(times.size(), 1u);
  EXPECT_GT(times[0], 80);
}

TEST_F(ProgressPanelTest, AFailedEndIsToldAndKeepsItsJobAndTheNextWaitsUntilThatIsClosed) {
  constexpr char kEnd[] = "/make/make_item_end";
  server().FailCall(kEnd, sandbox::Fault::kRefusal, 2);
  StartJob(901, kCandleRecipe, 2);
  StartJob(902, kCandleRecipe, 2);
  Run(4);
  EXPECT_EQ(server().CallCount(kEnd), 1);
  Tap("@dialogOk");
  Wait("タイマー処理に失敗しました。");
  Run(2);
  EXPECT_EQ(server().CallCount(kEnd), 1);
  Dismiss("タイマー処理に失敗しました。");
  EXPECT_EQ(server().CallCount(kEnd), 2);
  EXPECT_TRUE(Store().MakingData().contains(901) && Store().MakingData().contains(902));
}

TEST_F(ProgressPanelTest, NothingEndsWhileAnotherDialogIsOpen) {
  DialogManager::ShowMessageDialog("ほかの知らせ");
  StartJob(901, kCandleRecipe, 1);
  Run(4);
  EXPECT_EQ(server().CallCount("/make/make_item_end"), 0);
  Dismiss("ほかの知らせ");
  Run(1);
  EXPECT_EQ(server().CallCount("/make/make_item_end"), 1);
}

}  // namespace
}  // namespace dovra
