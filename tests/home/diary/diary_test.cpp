#include <gmock/gmock.h>

#include "core/game_clock.h"
#include "home/home_test.h"

namespace dovra {
namespace {

// The settled player's diary: an outing at 18:00 and a job at 20:00 on each of the six days before
// today, and on every day the friends' encroachment at 3:00, visit at 10:00 and mischief at 15:30,
// as far as the clock has come.
class DiaryTest : public HomeTest {
 protected:
  void Open() {
    Tap("@otherButton");
    Tap("@diaryButton");
    Screen("DiaryScene");
    Run(0.5f);
  }
  // The screen is ready once the first answer is in, so its error dialog comes over the cover.
  void OpenAndDismiss(const std::string& dialog_text) {
    Tap("@otherButton");
    Tap("@diaryButton");
    Dismiss(dialog_text);
    Screen("DiaryScene");
  }
  int Requests() { return server().CallCount("/diary/get_data"); }
  static std::string Date(int days_ago) {
    return (GameClock::NowTime() - TimeSpan::FromDays(days_ago)).ToString("Mがつ dにち");
  }
};

// Today is asked for at every choice; another day once, and it opens on the outings.
TEST_F(DiaryTest, OpensOnTodaysOutingsAndAsksForAnEarlierDayOnce) {
  Open();
  EXPECT_TRUE(Shows(Date(0)) && Shows("この日の日記はありません"));
  EXPECT_FALSE(CanTap("おでかけ") || CanTap("今日"));
  EXPECT_EQ(Requests(), 1);

  Tap("3日前");
  Wait("ゴロタンがおでかけから帰ってきました 18:00:00");
  EXPECT_TRUE(Shows(Date(3)));
  Tap("工房");
  Wait("工房での製作に成功しました 20:00:00");
  // Another player's name keeps its tags as they are.
  Tap("侵蝕の刻");
  Wait("<size=80>Xのモンスターが侵蝕の刻にやってきました 03:00:00");
  EXPECT_EQ(Requests(), 2);

  Tap("今日");
  Wait("この日の日記はありません");
  EXPECT_FALSE(CanTap("おでかけ"));
  Tap("3日前");
  Wait("ゴロタンがおでかけから帰ってきました");
  EXPECT_EQ(Requests(), 3);
  Tap("今日");
  Run(0.5f);
  EXPECT_EQ(Requests(), 4);

  Tap("@backHomeButton");
  Screen("MainScene");
  EXPECT_EQ(SceneLoadManager::CurrentSceneMode(), "");
}

TEST_F(DiaryTest, AnEntryThatNamesAPlayerLeadsToTheirHouse) {
  Open();
  Tap("1日前");
  Tap("ゴロタンがおでかけから帰ってきました");
  Run(1);
  EXPECT_EQ(server().CallCount("/friend/select"), 0);
  EXPECT_EQ(SceneLoadManager::CurrentScene(), "DiaryScene");

  Tap("今日");
  Tap("侵蝕の刻");
  Tap("魔王軍のしたっぱのモンスター");
  Screen("MainScene");
  Wait("魔王軍のしたっぱの家へようこそ！");
  EXPECT_EQ(RoomScene::PlayerMode, RoomScene::DataMode::Friend);
}

// The first start of a day opens on the night's encroachment; a later one goes home.
TEST_F(DiaryTest, TheFirstStartOfADayLandsOnTheEncroachment) {
  Play("skip-hours 24\nrestart\ninclude steps/start.drive\nscreen DiaryScene");
  Wait("のモンスターが侵蝕の刻にやってきました 03:00:00");
  EXPECT_FALSE(CanTap("侵蝕の刻"));
  EXPECT_TRUE(CanTap("おでかけ"));
  Tap("@backHomeButton");
  Screen("MainScene");

  Play("restart\ninclude steps/start.drive\nscreen MainScene");
}

// A day is counted from today, so what was cached under its number is asked for again once the
// date has changed.
TEST_F(DiaryTest, TheDaysAreAskedForAgainAfterTheDateChanges) {
  Open();
  Tap("3日前");
  Tap("侵蝕の刻");
  Wait("<size=80>Xのモンスター");
  Tap("@backHomeButton");
  Screen("MainScene");

  // What ended meanwhile is told first.
  Play("skip-hours 24\nrun 2\ntap-until @dialogOk @otherButton");
  Open();
  const int before = Requests();
  Tap("3日前");
  Wait(Date(3));
  Tap("侵蝕の刻");
  Run(0.5f);
  EXPECT_EQ(Requests(), before + 1);
  EXPECT_FALSE(Shows("<size=80>Xのモンスター"));
  EXPECT_TRUE(Shows("のモンスターが侵蝕の刻にやってきました"));
}

// Open past midnight: a category asks for the chosen day again, as counted from the new date.
TEST_F(DiaryTest, ACategoryChosenPastMidnightAsksForItsDayAgain) {
  Open();
  Tap("3日前");
  Tap("侵蝕の刻");
  Wait("<size=80>Xのモンスター");
  const int before = Requests();

  Play("skip-hours 24");
  Tap("工房");
  Wait(Date(3));
  Wait("工房での製作に成功しました 20:00:00");
  EXPECT_EQ(Requests(), before + 1);
  Tap("侵蝕の刻");
  Wait("のモンスターが侵蝕の刻にやってきました");
  EXPECT_FALSE(Shows("<size=80>Xのモンスター"));
  EXPECT_EQ(Requests(), before + 1);
}

TEST_F(DiaryTest, AFailedRequestShowsTheDayEmptyAndAsksAgainNextTime) {
  server().FailCall("/diary/get_data", sandbox::Fault::kRefusal);
  OpenAndDismiss(sandbox::kInjectedRefusal);
  EXPECT_TRUE(Shows(Date(0)));
  EXPECT_FALSE(Shows("この日の日記はありません"));

  server().FailCall("/diary/get_data", sandbox::Fault::kRefusal);
  Tap("3日前");
  Dismiss(sandbox::kInjectedRefusal);
  EXPECT_TRUE(Shows(Date(3)));
  EXPECT_FALSE(Shows("ゴロタン"));
  Tap("2日前");
  Tap("3日前");
  Wait("ゴロタンがおでかけから帰ってきました 18:00:00");

  Tap("@backHomeButton");
  Screen("MainScene");
}

// Nothing is cached on the first visit, so the list is empty and has no pages to turn.
TEST_F(DiaryTest, WithoutANetworkTheDiaryOpensEmpty) {
  Play("network none");
  OpenAndDismiss("ネットワークに接続されていません。");
  EXPECT_FALSE(Shows("1/1") || Shows("この日の日記はありません"));
  Play("network local");
  Tap("1日前");
  Wait("ゴロタンがおでかけから帰ってきました 18:00:00");
}

}  // namespace
}  // namespace dovra
