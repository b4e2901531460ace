/*
 * Drives the outing set-up window from the home screen: choosing a place and a time, the warnings
 * about costs, refused places, and the start itself. Tests tap and read the real nodes, and change
 * money or monsters in the store to see the window follow. The last test carries an outing through
 * a refused start, a successful one and a restart.
 */
#include "core/dialog/dialog_manager.h"
#include "engine/ui/text.h"
#include "home/home_test.h"
#include "net/trn/player.h"
#include "panels/monster/generic_monster_list_panel.h"

namespace dovra {
namespace {

class ExplorationTest : public HomeTest {
 protected:
  // Waits for the window's title, so a test may tap inside the window as soon as this returns.
  void OpenSetUp(int index) {
    Select(index);
    Tap("@goOutButton");
    Wait("おでかけ場所をえらぶ");
  }
  static std::string Text(std::string_view name) { return Named(name).Get<ui::Text>()->text(); }
  static bool CanStart() { return Named("execButton").Get<ui::Button>()->interactable(); }
  // Works on a copy and hands it back through the setter, so the other kinds of money keep their
  // amounts.
  void SetZec(int zec) {
    trn::Money money = store().MoneyData();
    money.zec = zec;
    store().SetMoneyData(money);
  }
};

TEST_F(ExplorationTest, CostsFollowTheModeAndTheWarningOfAMonsterStaysWithIt) {
  OpenSetUp(1);
  // Without a place the start can still be pressed; the press is answered with a message instead.
  EXPECT_TRUE(CanStart());
  Tap("@execButton");
  Dismiss("場所を選択してください。");

  Tap("@placeSelectButton");
  Tap("ささやきの森");
  Gone("おでかけ場所");
  EXPECT_EQ(Text("timeText"), "00:10:00");
  Tap("@selectTimeButton3");
  EXPECT_EQ(Text("timeText"), "03:00:00");
  EXPECT_EQ(Text("staminaCostText"), "40");
  EXPECT_EQ(Text("zecCostText"), "120");

  // Both lacking: the ZEC is named.
  SetZec(100);
  // The field is written straight into the record, so Touch has to report the change before the
  // warning is read again. The long outing costs 40 stamina and 120 ZEC against 30 and 100 here.
  Record(1).max_stamina = 30;
  store().Touch(DovraDataManager::Record::Monsters);
  EXPECT_EQ(Text("alertText"), "必要なZECが足りません");
  EXPECT_FALSE(CanStart());
  // The middle time is within both means, so its warning is empty. Back on the long one with 1000
  // ZEC, only the stamina is still short.
  Tap("@selectTimeButton2");
  EXPECT_EQ(Text("alertText"), "");
  Tap("@selectTimeButton3");
  SetZec(1000);
  EXPECT_EQ(Text("alertText"), "スタミナが足りません");
  EXPECT_FALSE(CanStart());
  // Just what the outing costs is enough.
  SetZec(120);
  Record(1).max_stamina = 40;
  store().Touch(DovraDataManager::Record::Monsters);
  EXPECT_EQ(Text("alertText"), "");
  EXPECT_TRUE(CanStart());

  // The next monster starts afresh, with no place, no warning and the start to press.
  Tap("@closeSelecter");
  Gone("おでかけ場所をえらぶ");
  Record(1).max_stamina = 100;
  OpenSetUp(2);
  EXPECT_EQ(Text("alertText"), "");
  EXPECT_TRUE(CanStart());
  EXPECT_TRUE(Visible("placeSelectButton"));
  EXPECT_FALSE(Visible("placeStageInfo"));
  EXPECT_EQ(Text("timeText"), "00:00:00");
}

TEST_F(ExplorationTest, AnIneligiblePlaceIsRefusedOrHidden) {
  // One above the place's highest rank, 99.
  Record(1).rank = 100;
  OpenSetUp(1);
  Tap("@placeSelectButton");
  Tap("ささやきの森");
  Dismiss("モンスターのランクが高すぎます。");
  EXPECT_TRUE(Shows("おでかけ場所"));
  Tap("@conditionsButton");
  Wait("1～99");
  Tap("@closeConditions");
  // With the toggle on, the place that was refused a moment ago is left out, which empties the
  // list.
  Tap("@restrictToggle");
  Wait("おでかけできる場所はありません");
  Tap("期間限定");
  Tap("イベント");
  Wait("おでかけできる場所はありません");
}

// An empty tab hides the page control; the window must not move under the finger for that.
TEST_F(ExplorationTest, ThePlaceListStaysInPlaceOnEveryTab) {
  OpenSetUp(1);
  Tap("@placeSelectButton");
  Wait("ささやきの森");
  const Vec2 close = Where("@closePlaceList");
  for (const char* tab : {"イベント", "期間限定", "通常"}) {
    Tap(tab);
    // Gives the layout time to settle before the position is compared exactly.
    Step(2);
    EXPECT_EQ(Where("@closePlaceList"), close) << tab;
  }
}

// The start's reply holds no monster, so only the exploration tells that it is out.
TEST_F(ExplorationTest, AMonsterThatWentOutIsBusyEverywhereAndStaysOutAfterARestart) {
  const int id = Record(1).user_monster_id;
  OpenSetUp(1);
  Tap("@placeSelectButton");
  Tap("ささやきの森");
  // The refusal brings two dialogs, the server's message and then the window's own. The window
  // stays open and the monster stays home, so the second press below can start the same outing.
  server().FailCall("/monster/exploration_start", sandbox::Fault::kRefusal);
  Tap("@execButton");
  Dismiss(sandbox::kInjectedRefusal);
  Dismiss("おでかけの開始に失敗しました。");
  EXPECT_TRUE(Shows("おでかけする"));
  EXPECT_FALSE(store().CheckExplorationMonster(id));
  EXPECT_TRUE(Shows("12,800"));

  Tap("@execButton");
  Gone("おでかけする");
  EXPECT_FALSE(room().FindMonsterObject(id));
  const trn::MonsterData& record = *store().GetMonsterData(id);
  // The status still says idle, so the idle check has to consult the exploration data as well;
  // relying on the status would offer this monster for other work.
  EXPECT_EQ(record.action_status, 0);
  EXPECT_FALSE(store().isIdleMonster(record));
  EXPECT_TRUE(GenericMonsterListPanel::SelectOnlyStayMonsterFilter(record));

  // The server restarts along with the game, so the outing has to come back with the loaded data
  // and not from memory.
  Restart([this] { RestartServer(); });
  Play("include steps/start.drive");
  Screen("MainScene");
  EXPECT_TRUE(store().CheckExplorationMonster(id));
  EXPECT_FALSE(room().FindMonsterObject(id));
}

}  // namespace
}  // namespace dovra
