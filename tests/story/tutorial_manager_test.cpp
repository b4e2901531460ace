/*
 * Checks how the tutorial's state picks a scenario label, what of that state is stored, and how
 * the tap marker and the progress listeners cope when their screens go. Boot saves a status
 * through GlobalData, if it is given one, and loads a new manager that starts from what is stored.
 * A Boot between two checks thus separates what was saved from what the manager only held in
 * memory.
 */
#include "story/tutorial_manager.h"

#include "data/timer_manager.h"
#include "platform/json.h"
#include "skin/kit.h"
#include "support/core_test.h"

namespace dovra {
namespace {

using Tutorial = TutorialManager;

class TutorialTest : public CoreTest {
 protected:
  TutorialTest() {
    Spawn<TimerManager>();
    for (const char* name : {"RoomScene", "MainScene", "QuestScene"}) RegisterEmptyScene(name);
  }

  void Boot() {
    world_.UnloadScene("Tutorial");
    Load(Widget().With<Tutorial>(), "Tutorial");
  }
  void Boot(const TutorialData& stored) {
    GlobalData::SaveTutorialStatus(WriteJson(stored));
    Boot();
  }
  void GoTo(const std::string& screen) {
    SceneLoadManager::ChangeScene(screen);
    WaitForScreen(screen);
  }
};

TEST_F(TutorialTest, ChoosesTheLabelByStateAndScreen) {
  struct Case {
    int cleared, accepted, progress;
    const char* labels[3];  // at home, on the quest board, elsewhere
  };
  // With 2 cleared, 3 accepted and progress 1, the label is Progress03 at home and elsewhere but
  // empty on the quest board. With progress -1 it is empty on all three.
  const Case kCases[] = {
      {0, 0, 0, {"Accept01", "", "Accept01"}},
      {0, 1, 0, {"Achievement01", "", "Achievement01"}},
      {0, 1, 99, {"Report01", "", "Report01"}},
      {0, 1, 100, {"Accept01", "", "Accept01"}},
      {1, 0, 0, {"", "Accept02", ""}},
      {1, 2, 1, {"", "", ""}},
      {1, 2, 99, {"Report02", "", ""}},
      {2, 3, 1, {"Progress03", "", "Progress03"}},
      {2, 3, -1, {"", "", ""}},
      {3, 4, 100, {"Progress04", "", "Progress04"}},
      {4, 1, 0, {"", "Accept05", ""}},
      {4, 5, 1, {"", "", ""}},
      {4, 5, 99, {"Report05", "", "Report05"}},
      {5, 0, 0, {"End", "", ""}},
  };
  int column = 0;
  for (const char* screen : {"MainScene", "QuestScene", "TitleScene"}) {
    GoTo(screen);
    for (const Case& c : kCases) {
      // Each case needs a new manager, since asking for the label can itself move the state on: in
      // the next test Main is followed by Accept01.
      Boot({c.cleared, c.accepted, c.progress, true});
      EXPECT_EQ(Tutorial::GetScenarioLabel(), c.labels[column])
          << screen << ' ' << c.cleared << ' ' << c.accepted << ' ' << c.progress;
    }
    ++column;
  }
}

TEST_F(TutorialTest, EveryStepIsStoredButTheStartOnlyWithTheNext) {
  GlobalData::SaveTutorialStatus("{unreadable");
  Boot();
  EXPECT_EQ(Tutorial::GetScenarioLabel(), "Main");
  EXPECT_EQ(Tutorial::GetScenarioLabel(), "Accept01");
  // The start was not saved on its own, so Main comes again.
  Boot();
  EXPECT_EQ(Tutorial::GetScenarioLabel(), "Main");

  Tutorial::QuestAccept(1);
  Tutorial::QuestProgress(false);
  Tutorial::QuestProgress(false);
  EXPECT_EQ(GlobalData::GetTutorialStatus(),
            R"({"ClearQuestID":0,"AcceptQuestID":1,"ProgressID":2,)"
            R"("StartTutorial":true,"EndTutorial":false})");
  // Quest 1 moves from accepted to cleared, and the other two numbers go back to 0.
  Tutorial::QuestClear();
  Boot();
  EXPECT_EQ(Tutorial::CurrentClearQuestID(), 1);
  EXPECT_EQ(Tutorial::CurrentAcceptQuestID(), 0);
  EXPECT_EQ(Tutorial::CurrentQuestProgressID(), 0);
}

TEST_F(TutorialTest, AnEndedTutorialLeavesNothingBehind) {
  Boot({5, 0, 0, true, true});
  Tutorial::QuestAccept(101);
  EXPECT_TRUE(Tutorial::EndTutorial());
  EXPECT_EQ(Tutorial::CurrentAcceptQuestID(), 0);
  EXPECT_FALSE(Tutorial::instance());
  EXPECT_FALSE(Tutorial::TutorialTap());
}

struct GuidedScreen : Component {
  void SetTutorialView() {
    ++calls;
    Tutorial::ShowTutorialTap(this);
  }
  int calls = 0;
};

TEST_F(TutorialTest, MarkersAndListenersSurviveTheirScreens) {
  Boot();
  int taps = 0;
  Node& button = Load(
      skin::Button("依頼", Unowned([&] { ++taps; })).At(kCenter).With<GuidedScreen>(), "Guided");
  const Ref<GuidedScreen> screen = button.Get<GuidedScreen>();
  Tutorial::AddProgressEvent(Bind(screen.get(), &GuidedScreen::SetTutorialView));
  // The second, equal binding must not add a second call.
  Tutorial::AddProgressEvent(Bind(screen.get(), &GuidedScreen::SetTutorialView));
  Tutorial::QuestReview();
  EXPECT_EQ(screen->calls, 1);
  EXPECT_TRUE(Tutorial::TutorialTap()->active_in_hierarchy());
  Tap("依頼");
  EXPECT_EQ(taps, 1);

  SceneLoadManager::ChangeScene("QuestScene");
  // The marker has to leave the button by now, or it would go down with the old screen's nodes.
  EXPECT_FALSE(Tutorial::TutorialTap()->IsWithin(button));
  EXPECT_FALSE(Tutorial::TutorialTap()->active());

  // A slide that ends while the cover comes up puts the marker back on the old screen.
  Tutorial::QuestReview();
  // Takes the listener's component away. The next QuestReview must pass over the dead binding, and
  // ShowTutorialTap must still find a marker to show.
  world_.UnloadScene("Guided");
  Tutorial::QuestReview();
  Tutorial::ShowTutorialTap(Load(Widget()));
  EXPECT_TRUE(Tutorial::TutorialTap()->active_in_hierarchy());
}

}  // namespace
}  // namespace dovra
