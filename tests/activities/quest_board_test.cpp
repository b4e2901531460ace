/*
 * Plays the quest board through its screen: choosing, accepting and cancelling quests, the report
 * of achieved ones, and failing calls. The fixture starts the game on an empty home screen, and
 * the tests enter the board from there. OpenBoard also taps away the figure that greets the
 * player; tests that expect a message on entry use GoToBoard and deal with the message first. One
 * test compares the layout with the backdrop's own SVG file.
 */
#include <gmock/gmock.h>

#include <regex>

#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "engine/view.h"
#include "platform/files.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using sandbox::Fault;

constexpr char kResultFailed[] = "結果処理に失敗しました。";
constexpr int kBread = 500000;

// The home screen is empty here.
class QuestBoardTest : public GameTest {
 protected:
  QuestBoardTest() {
    // The start and the way back from the board pass through these scenes, so they are registered
    // before the script runs.
    for (const char* name : {"RoomScene", "MainScene"}) RegisterEmptyScene(name);
    Play("include steps/start.drive\n screen MainScene");
  }

  void GoToBoard() { SceneLoadManager::ChangeScene("QuestScene"); }
  void OpenBoard() {
    GoToBoard();
    Screen("QuestScene");
    SendMaouAway();
  }
  void SendMaouAway() { Play("tap @BrackButon\n run 0.5"); }
  void Leave() { Play("tap @backHomeButton\n screen MainScene"); }

  // The same button accepts a quest and cancels an accepted one, so the answer passed in tells
  // which outcome is expected.
  void Request(const std::string& row, const std::string& answer) {
    Tap(row);
    Tap("@acceptButton");
    Dismiss(answer);
  }
  void Accept(const std::string& row) { Request(row, "依頼を受諾しました。"); }
};

TEST_F(QuestBoardTest, ShowsTheSelectedQuestAndKeepsItOverAPageTurn) {
  OpenBoard();
  EXPECT_FALSE(CanTap("@acceptButton"));
  Tap("No.1:おなかいっぱい");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"なし", "ごはんを1回あげる", "受諾する", "1/2"}));

  // Thirteen quests, the achieved ones last.
  Tap("@btnRightMove");
  EXPECT_TRUE(Shows("入門5:") && !Shows("入門4:") && Shows("ごはんを1回あげる"));
  Tap("入門5:");
  EXPECT_TRUE(Shows("達成！"));
  EXPECT_FALSE(CanTap("@acceptButton") || Shows("期限"));
  // A second tap on the selected row takes the selection back, and the detail goes with it.
  Tap("入門5:");
  EXPECT_FALSE(Shows("達成！"));

  Play("tap @tab3\n tap 限定1:");
  // Each row shows its own end, and the detail that of the selected quest.
  EXPECT_THAT(Texts(), testing::Contains("2026/06/21 23:59:59まで").Times(2));
  // The selected quest's end appears twice, in its row and in the detail. This other end belongs
  // to a row that is not selected, hence once.
  EXPECT_THAT(Texts(), testing::Contains("2027/03/31 23:59:59まで").Times(1));
  Tap("@tab0");
  // Changing tabs returns to the first page and drops the selection.
  EXPECT_TRUE(Shows("1/2"));
  EXPECT_FALSE(CanTap("@acceptButton"));
}

TEST_F(QuestBoardTest, RefusesASixthQuestAndOneThatHasEnded) {
  OpenBoard();
  for (const char* row : {"No.1:", "No.2:", "No.3:", "No.4:", "No.5:"}) Accept(row);
  EXPECT_TRUE(Shows("受諾数 5 / 5"));
  Tap("@tab3");
  Request("限定2:", "これ以上依頼を受けられません。");

  platform::device().clock().Advance(TimeSpan::FromDays(21));  // into July
  // Five quests are still held here, yet the answer names the expired term: that check comes
  // before the one for the limit.
  Request("限定1:", "これ依頼は期限を過ぎています。");
  // Five accepted quests make five calls, so both refusals were decided without asking the server.
  EXPECT_EQ(server().CallCount("/quest/accept"), 5);
}

TEST_F(QuestBoardTest, ReportsAchievedQuestsOneAfterAnotherAndOnlyOnce) {
  OpenBoard();
  Accept("No.1:");
  Accept("No.2:");
  Tap("@tab1");
  Accept("日課1:");
  Leave();
  const int monster = DovraDataManager::instance()->GetMonsters().begin()->first;
  for (int meal = 0; meal < 2; ++meal) {
    MonsterDataManager::instance()->Send_MonsterMeal(kBread, monster, {});
  }

  const auto zec = [] { return DovraDataManager::instance()->MoneyData().zec; };
  // Read after the meals and before the board opens, so that the difference holds just what the
  // board pays out.
  const auto zec_before = zec();
  GoToBoard();
  Dismiss("おなかいっぱいを達成しました！");
  Dismiss("今日のごはんを達成しました！\r\n\r\n100ZEC\nまかいパンx3\n\r\nを手に入れました。");
  // Three quests were accepted and two reported, which leaves one.
  EXPECT_TRUE(Shows("これが報酬だぞ！") && Shows("受諾数 1 / 5"));
  SendMaouAway();
  Leave();
  GoToBoard();
  Wait("まだ終わっていないようだな。");
  // Compared after the second visit, so a reward paid twice would show here. The daily quest's
  // message accounts for 100 of the 400.
  EXPECT_EQ(zec(), zec_before + 400);
}

// The notes pinned on the board of the backdrop, by the x of their pins.
std::vector<float> NotesOfTheBoard() {
  // The iterators below point into this string, so it has to outlive the loop.
  const std::string text = platform::ReadFile(platform::ShareFolder() + "/packed/art/quest.svg");
  std::vector<float> pins;
  const std::regex note(R"(<g transform="translate\(([0-9.]+) [0-9.]+\) rotate)");
  for (std::sregex_iterator it(text.begin(), text.end(), note), end; it != end; ++it) {
    pins.push_back(std::stof((*it)[1]));
  }
  return pins;
}

TEST_F(QuestBoardTest, TheListCutsNoNoteOfTheBoard) {
  OpenBoard();
  Ref<Node> list;
  for (const auto& scene : world().scenes()) {
    if (!list) list = scene->Find("leftBGImage");
  }
  ASSERT_TRUE(list);
  // The added 568 brings the list's right edge into the picture's coordinates, in which the pins
  // are given.
  const float edge = CanvasTransform(*list).Bounds(list->rect()).max.x + 1136 / 2.0f;
  const std::vector<float> pins = NotesOfTheBoard();
  // Without this, a pattern that no longer matches the drawing would leave the loop empty and the
  // test passing.
  ASSERT_GE(pins.size(), 4);
  // A note is 94 wide round its pin, with its shadow and a slant of a few degrees.
  for (const float pin : pins) {
    // With the edge at 500, a pin passes at 435 or less, where the list covers its note, or at 560
    // or more, where the note is clear of it.
    EXPECT_TRUE(pin + 65 <= edge || pin - 60 >= edge) << "the note pinned at " << pin;
  }
}

TEST_F(QuestBoardTest, StaysUsableWhenCallsFail) {
  platform::device().system().set_reachability(platform::Reachability::kNone);
  GoToBoard();
  Play("screen QuestScene\n tap @dialogOk\n network local");
  SendMaouAway();
  Leave();

  server().FailCall("/quest/check", Fault::kRefusal);
  GoToBoard();
  Dismiss(sandbox::kInjectedRefusal);
  Dismiss(kResultFailed);
  SendMaouAway();
  EXPECT_TRUE(Shows("依頼はありません"));
  Leave();

  OpenBoard();
  for (const char* path : {"/quest/accept", "/quest/cancel"}) {
    // The first round fails an accept at 0 / 5, the second a cancel at 1 / 5. The count must
    // survive the refusal and change once the call is repeated.
    const auto count = Shows("受諾数 0 / 5") ? "受諾数 0 / 5" : "受諾数 1 / 5";
    server().FailCall(path, Fault::kRefusal);
    Request("No.1:", sandbox::kInjectedRefusal);
    Dismiss(kResultFailed);
    EXPECT_TRUE(Shows(count));
    Tap("@acceptButton");
    // Both answers, to accepting and to cancelling, end in these words.
    Dismiss("しました。");
    EXPECT_FALSE(Shows(count));
  }
}

}  // namespace
}  // namespace dovra
