/*
 * Plays short scripts and two sample scenarios, and checks which page shows, when the story hides
 * to wait for the game, and when it reports its end. Taps lead from page to page, while
 * SystemInput is the game's signal that lets a waiting story go on, if wanted at a label. The end
 * callback is counted in ends_.
 */
#include "story/story_test.h"

namespace dovra {
namespace {

using InterpreterTest = StoryTest;

// Text before the label is skipped. [i] waits for a tap and keeps the page, while [p] ends it. The
// goto to a missing label and the unknown command are passed over, and [c] clears "消す" before "四"
// is added.
TEST_F(InterpreterTest, LinesGatherIntoPagesAndJumpsSkip) {
  Play(R"(@end
          とばす[p]
          #Main
          一
          二[i]
          三[p]
          [goto name=Nowhere]
          [unknown x=1]
          [player][p]
          [goto name=Last]
          とばす[p]
          #Last
          消す
          [c]
          四[p])");
  EXPECT_EQ(Page(), "一\n二");
  EXPECT_EQ(NextPage(), "一\n二\n三");
  EXPECT_EQ(NextPage(), "[player]");
  EXPECT_TRUE(Logged("command error [goto name=Nowhere]"));

  // The story is already running, so this start is ignored along with its callback, and the next
  // page follows as if nothing had happened.
  story()->StartScenario("Main", Unowned([] { ADD_FAILURE() << "took a second callback"; }));
  EXPECT_EQ(NextPage(), "四");
  Tap("@mesButton");
  Run(1);
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(SceneLoadManager::LoadedVisualNovel());
  // The story scene is unloaded by now, so this signal finds no story to go on.
  VisualNovelScene::SystemInput("Main");
}

TEST_F(InterpreterTest, OnlyAWaitingStoryHearsTheGameAndLetsItBePlayed) {
  Play(R"(@end
          #Main
          [wait time=1]
          [wait_system]
          一[p]
          [wait_system]
          [wait_system]
          二[p]
          #Other
          三[p])");
  Step(5);
  // The timed wait still covers the game, so the tap must not get through; at [wait_system] below
  // it does.
  Tap("568,320");
  EXPECT_EQ(game_taps_, 0);
  VisualNovelScene::SystemInput();  // too early, and forgotten
  Run(2);
  ASSERT_TRUE(Hidden());
  Tap("568,320");
  EXPECT_EQ(game_taps_, 1);

  VisualNovelScene::SystemInput();
  EXPECT_EQ(Page(), "一");
  Tap("@mesButton");
  Run(1);
  // Two signals for two waits in a row, but the second comes before the second wait is reached and
  // is not kept. The story therefore stays hidden.
  VisualNovelScene::SystemInput();
  VisualNovelScene::SystemInput();
  Run(1);
  ASSERT_TRUE(Hidden());
  // The label overrides the place where the story waits, so "二" is never shown.
  VisualNovelScene::SystemInput("Other");
  EXPECT_EQ(Page(), "三");
}

constexpr char kTwoParts[] = "@\n@\n@end\n一[p]\n#Two\n二[p]";

TEST_F(InterpreterTest, WithoutALabelItWaitsAfterItsDefines) {
  Play(kTwoParts, "");
  Run(1);
  ASSERT_TRUE(Hidden());
  VisualNovelScene::SystemInput();
  EXPECT_EQ(Page(), "一");
}

TEST_F(InterpreterTest, ALabelThatComesDuringTheDefinesIsWhereItStarts) {
  Play(kTwoParts, "");
  // Sent right after Play, without the Run of the test above.
  VisualNovelScene::SystemInput("Two");
  EXPECT_EQ(Page(), "二");
}

TEST_F(InterpreterTest, AnotherScenarioReplacesOneThatStillRuns) {
  Await(story()->LoadScenario("opening"));
  Start("Main");
  const std::string first = Page();
  // Loading the scenario that is already running leaves its page alone; loading another one below
  // stops it without calling its end.
  Await(story()->LoadScenario("opening"));
  EXPECT_EQ(Page(), first);

  Await(story()->LoadScenario("tutorial"));
  VisualNovelScene::SystemInput();
  EXPECT_FALSE(story()->isRunning());
  EXPECT_TRUE(Hidden());
  Start("Achievement01");
  EXPECT_TRUE(Page().starts_with("モンスターをお部屋に"));
  EXPECT_EQ(ends_, 0);
}

TEST_F(InterpreterTest, AFaultyStoryIsReportedAndEnds) {
  const std::pair<const char*, const char*> kCases[] = {
      {"#Main\n一[p]\nit's", "script parse error. only key end. => msg text=\"it's\""},
      {"@img name=a type=bg id=1\n@img name=a type=bg id=2\n@end", "define重複エラーimg_a"},
      {nullptr, "ストーリーを読み込めませんでした。"},
  };
  for (const auto& [script, error] : kCases) {
    // A story that ends takes its scene with it, so each case loads a new one.
    Await(SceneLoadManager::LoadVisualNovel());
    if (script) {
      Play(script);
    } else {
      Await(story()->LoadScenario("missing"));
      Start("Main");
    }
    Wait(error);
    AnswerDialog();
    // The exchange sets the count back to 0 for the next case.
    EXPECT_EQ(std::exchange(ends_, 0), 1) << error;
  }
}

}  // namespace
}  // namespace dovra
