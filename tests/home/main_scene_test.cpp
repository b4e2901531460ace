#include <gmock/gmock.h>

#include <algorithm>

#include "core/global_data.h"
#include "core/web_view_manager.h"
#include "engine/ui/image.h"
#include "home/home_test.h"
#include "platform/json.h"
#include "story/tutorial_manager.h"

namespace dovra {
namespace {

using testing::UnorderedElementsAre;

bool ShowsPicture(const Node& node, std::string_view name) {
  const ui::Image* image = node.Find<ui::Image>();
  if (image && image->sprite().name() == name) return true;
  return std::ranges::any_of(node.children(),
                             [&](const auto& child) { return ShowsPicture(*child, name); });
}

class MainSceneTest : public HomeTest {
 protected:
  using HomeTest::HomeTest;

  // Comes home again with the tutorial at that point, and gives the quest's progress then.
  int ProgressAfterRestart(TutorialData status) {
    GlobalData::SaveTutorialStatus(WriteJson(status));
    Restart();
    Play("include steps/start.drive");
    Screen("MainScene");
    Run(1);
    return TutorialManager::CurrentQuestProgressID();
  }

  // Accepts No.2, plays with a monster for it and loads the data anew: it awaits its reward.
  void AchievePlayQuest() {
    Play("include steps/open_board.drive\n tap @BrackButon\n tap No.2:\n tap 受諾する");
    Play("tap @dialogOk\n tap @backHomeButton\n screen MainScene");
    Select(0);
    Click("playButton");
    Run(1);
    room().ReleaseCurrentMonster();
    Play("tap 更新\n run 1\n screen MainScene");
  }

  static bool QuestIconLit() { return ShowsPicture(Named("questIcon"), "icons/quest_lit"); }

  static std::vector<std::string> Hud() {
    std::vector<std::string> shown;
    for (const auto& child : Named("mainUICanvas").children()) {
      if (child->active()) shown.push_back(child->name());
    }
    return shown;
  }

  // Sends the HUD away and back, and checks all the way that nothing joins it.
  void ExpectSlidesShowNothingNew() {
    const auto before = Hud();
    const auto watch = [&] {
      for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_THAT(Hud(), testing::IsSubsetOf(before));
      }
    };
    Select(0);
    watch();
    EXPECT_THAT(Hud(), testing::IsEmpty());
    room().ReleaseCurrentMonster();
    watch();
    EXPECT_EQ(Hud(), before);
  }
};

TEST_F(MainSceneTest, AVisitHasItsOwnHudThroughEverySlideAndLeadsHome) {
  GlobalData::FirstViewFlg = true;
  Visit(RoomScene::DataMode::Friend, "<size=99>ようこそ");
  EXPECT_THAT(Hud(), UnorderedElementsAre("playerStatus", "otherButton", "moveRoomButton",
                                          "friendMenuButton", "backHomeButton"));
  EXPECT_TRUE(Shows("おとなりさん"));
  Wait("<size=99>ようこそ");
  Gone("ようこそ");
  ExpectSlidesShowNothingNew();
  EXPECT_FALSE(WebViewManager::IsOpen());

  Tap("@backHomeButton");
  Wait("ルシア");
  Screen("MainScene");
  EXPECT_TRUE(WebViewManager::IsOpen()) << "the news waited for the return";
  EXPECT_FALSE(GlobalData::FirstViewFlg);
}

TEST_F(MainSceneTest, AReturnHomeWhileTheCommentShowsEndsItsAnimation) {
  std::vector<std::string> errors;
  const auto subscription = SubscribeToLog([&](const LogLine& line) {
    if (line.type == LogType::Error) errors.push_back(line.message);
  });
  Visit(RoomScene::DataMode::Friend, "ようこそ");
  Wait("ようこそ");
  Tap("@backHomeButton");
  Screen("MainScene");
  Run(GlobalData::ViewCommentSec() + 1);
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(MainSceneTest, WithNoticesOffTheQuestIconStaysAway) {
  EXPECT_TRUE(Visible("questIcon"));
  GlobalData::SetMaouNotification(false);
  Reload();
  EXPECT_FALSE(Visible("questIcon"));
  ExpectSlidesShowNothingNew();
}

TEST_F(MainSceneTest, AnAchievedQuestLightsTheIconAndBuzzesAtEveryReturnUnlessNoticesAreOff) {
  const auto buzzes = [] { return platform::device().system().vibrations(); };
  // The bar comes and goes, and so the HUD goes and comes back.
  const auto care = [this] {
    Select(0);
    Run(1);
    room().ReleaseCurrentMonster();
    Run(1);
  };

  const int quiet = buzzes();
  care();
  EXPECT_FALSE(QuestIconLit());
  EXPECT_EQ(buzzes(), quiet);

  AchievePlayQuest();
  EXPECT_TRUE(QuestIconLit());
  const int home = buzzes();
  EXPECT_GT(home, quiet);
  care();
  EXPECT_EQ(buzzes(), home + 1);

  GlobalData::SetMaouNotification(false);
  Reload();
  care();
  EXPECT_EQ(buzzes(), home + 1);
}

TEST_F(MainSceneTest, TheIconGoesOutOnceTheBoardHasHandedTheRewardOver) {
  AchievePlayQuest();
  ASSERT_TRUE(QuestIconLit());

  Play("tap @questIcon\n wait いっしょにあそぼうを達成しました！\n tap @dialogOk");
  Play("wait これが報酬だぞ！\n tap @BrackButon\n tap @backHomeButton\n screen MainScene");
  EXPECT_FALSE(QuestIconLit());
  const int quiet = platform::device().system().vibrations();
  Select(0);
  Run(1);
  room().ReleaseCurrentMonster();
  Run(1);
  EXPECT_EQ(platform::device().system().vibrations(), quiet);
}

TEST_F(MainSceneTest, TheLastOfTwoOverlappingSlidesWins) {
  for (const int frames : {0, 1, 4, 8, 12}) {
    SCOPED_TRACE(frames);
    Click("mainMenuButton");
    Step(frames);
    Select(0);
    Step(frames);
    room().ReleaseCurrentMonster();
    Step(frames);
    Select(1);
    Run(1);
    EXPECT_THAT(Hud(), testing::IsEmpty());
    EXPECT_TRUE(CanTap("@mealButton"));
    EXPECT_TRUE(Shows(Record(1).name));

    Select(0);
    Step(frames);
    room().ReleaseCurrentMonster();
    Run(1);
    EXPECT_FALSE(Visible("monsterMenu"));
    EXPECT_FALSE(Visible("mainMenu"));
    EXPECT_TRUE(CanTap("@mainMenuButton"));
  }
}

TEST_F(MainSceneTest, TheMenuIgnoresItsButtonWhileItSlidesAndClosesOnAFlick) {
  Tap("@mainMenuButton");
  Tap("@mainMenuButton");
  Run(1);
  EXPECT_TRUE(CanTap("@mainQuestButton"));
  Drag("1030,400", "1130,400", 0.2f);
  Run(1);
  EXPECT_FALSE(Visible("mainMenu"));
  Tap("@mainMenuButton");
  Tap("@subItemListButton");
  Wait("まかいパン");
}

TEST_F(MainSceneTest, TheMonsterOnDutyIsAwayDuringTheEncroachmentHours) {
  const int guard = Monster(0)->UserMonsterID();
  Play("skip-hours 15");
  Reload();
  // The monster back from the settled player's outing has joined the others.
  Dismiss("がおでかけから帰りました！");
  Dismiss("作成成功！");
  EXPECT_FALSE(room().FindMonsterObject(guard));
  EXPECT_EQ(room().monsterObjects().size(), 5);
  Play("skip-hours 2");
  Reload();
  EXPECT_TRUE(room().FindMonsterObject(guard));
}

// A player who quit while the reply to the tutorial's first job was on its way has the job, and no
// recipe item to make another.
TEST_F(MainSceneTest, AJobThatTheDeviceDidNotHearOfCountsForTheTutorial) {
  ASSERT_FALSE(store().MakingData().empty());
  EXPECT_EQ(ProgressAfterRestart({3, 4, 0, true, false}), 1);
}

// The settled player's outing and job are still running, so the tutorial waits for them.
TEST_F(MainSceneTest, AnOutingOrJobStillRunningKeepsTheTutorialWaiting) {
  for (const int quest : {3, 4}) {
    SCOPED_TRACE(quest);
    EXPECT_EQ(ProgressAfterRestart({quest - 1, quest, 1, true, false}), 1);
  }
}

class NewcomerTest : public MainSceneTest {
 protected:
  NewcomerTest() : MainSceneTest(sandbox::Preset::kNewcomer) {}

  void ExpectMarkerOn(const std::string& button) {
    Play("tap-until @mesButton @" + button);
    Run(1);
    const Ref<Node> marker = TutorialManager::TutorialTap();
    EXPECT_TRUE(marker->active_in_hierarchy() && marker->IsWithin(Named(button))) << button;
  }
};

TEST_F(NewcomerTest, TheMarkerLeadsThroughTheFirstTwoLessons) {
  ExpectMarkerOn("mainMenuButton");
  EXPECT_THAT(
      Hud(), UnorderedElementsAre("playerStatus", "otherButton", "progressIcon", "mainMenuButton"));
  Tap("@mainMenuButton");
  ExpectMarkerOn("mainQuestButton");
  EXPECT_FALSE(CanTap("@subMonsterListButton"));

  TutorialManager::QuestAccept(1);
  ExpectMarkerOn("subMonsterListButton");
  Play("tap @subMonsterListButton\ntap @monsterRow\ntap @useMonsterButton");
  Wait("プニムを使役しました。");
  // Nobody is left to summon, so a player who quits here must not be asked to.
  Restart();
  Play("include steps/start.drive\nscreen MainScene\nwait お見事");
  ExpectMarkerOn("mainMenuButton");

  TutorialManager::QuestClear();
  TutorialManager::QuestAccept(2);
  Reload();
  Play("tap-until @mesButton @mainMenuButton");
  const Ref<Node> marker = TutorialManager::TutorialTap();
  for (int second = 0; second < 10; ++second) {
    Run(1);
    const Vec2 feet = room().RoomCamera()->WorldToCanvas(Monster(0)->node().world_position());
    EXPECT_LT((marker->world_position() - feet).length(), 60);
  }
  Select(0);
  ExpectMarkerOn("mealButton");
  EXPECT_FALSE(CanTap("@unSummonButton") || CanTap("@goodbyeButton") || CanTap("@playButton"));
  Play("tap @mealButton\ntap @itemRow\ntap @useButton\nwait よい食べっぷり");
  ExpectMarkerOn("releaseButton");
  Tap("@releaseButton");
  ExpectMarkerOn("mainMenuButton");
}

// The player is told to tap the marker, so a tap where it points, or on its finger, selects the
// monster at every moment of its walk.
TEST_F(NewcomerTest, ATapOnTheMarkerSelectsTheWalkingMonster) {
  Play("tap-until @mesButton @mainMenuButton");
  TutorialManager::QuestAccept(1);
  Play("tap @mainMenuButton\ntap-until @mesButton @subMonsterListButton");
  Play("tap @subMonsterListButton\ntap @monsterRow\ntap @useMonsterButton\ntap @dialogOk");
  TutorialManager::QuestClear();
  TutorialManager::QuestAccept(2);
  Reload();
  Play("tap-until @mesButton @mainMenuButton");
  const Ref<Node> marker = TutorialManager::TutorialTap();
  int walking = 0;
  int missed = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    walking += Monster(0)->motionMode() == MonsterObject::MotionMode::Move;
    for (const float up : {0, 24, 48}) {
      const Vec2 point = marker->world_position() + Vec2{0, up};
      missed += room().touch().GetRoomObject(point) != Ref<RoomBaseObject>(Monster(0));
    }
  }
  EXPECT_GT(walking, 90);
  EXPECT_EQ(missed, 0);

  WaitUntil("a walk", [] { return Monster(0)->motionMode() == MonsterObject::MotionMode::Move; });
  Run(1.5f);
  const Vec2 point = marker->world_position();
  Send({platform::InputEvent::Type::PointerDown, point});
  Step(3);
  Send({platform::InputEvent::Type::PointerUp, point});
  EXPECT_EQ(room().CurrentMonsterObject(), Monster(0));
}

// Until the tutorial ends the menu holds the fusion back, and so does the care bar.
TEST_F(NewcomerTest, TheCareBarLeadsToNoFusionDuringTheTutorial) {
  Play("tap-until @mesButton @mainMenuButton");
  TutorialManager::QuestAccept(1);
  Play("tap @mainMenuButton\ntap-until @mesButton @subMonsterListButton");
  Play("tap @subMonsterListButton\ntap @monsterRow\ntap @useMonsterButton\ntap @dialogOk");
  Play("tap-until @mesButton @mainMenuButton");
  Select(0);
  Run(1);
  EXPECT_TRUE(CanTap("@statusButton"));
  EXPECT_FALSE(CanTap("@fusionButton"));
}

// A player who quit while the reply to an end was on its way finds the outing or the job gone:
// what it brought is in the store, and the quest is achieved.
TEST_F(NewcomerTest, AnOutingOrJobThatEndedUnheardAchievesItsQuest) {
  for (const int quest : {3, 4}) {
    SCOPED_TRACE(quest);
    EXPECT_EQ(ProgressAfterRestart({quest - 1, quest, 1, true, false}),
              TutorialManager::QuestProgressAchieveID);
  }
}

// The open progress panel covers the menu button, so the marker points at its close button.
TEST_F(NewcomerTest, TheMarkerLeadsOutOfTheProgressPanel) {
  GlobalData::SaveTutorialStatus(WriteJson(TutorialData{2, 3, 99, true, false}));
  Restart();
  Play("include steps/start.drive");
  ExpectMarkerOn("mainMenuButton");
  Tap("@progressIcon");
  ExpectMarkerOn("closeButton");
  Tap("@closeButton");
  ExpectMarkerOn("mainMenuButton");
}

}  // namespace
}  // namespace dovra
