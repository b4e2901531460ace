/*
 * Drives the scene manager through screen changes in which each registered scene writes "+name"
 * when it wakes and "-name" when it is destroyed. A screen stays covered until its scenes have
 * reported with CompleteChangeScene(), and the tests send those reports themselves. Comparing the
 * event list after each arrival thus shows which scenes were kept, loaded or dropped, and in what
 * order.
 */
#include <gmock/gmock.h>

#include "support/core_test.h"
#include "util/pauser.h"

namespace dovra {
namespace {

using Screens = SceneLoadManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes its loading and unloading, and leaves the reports to the test.
struct Probe : Component {
  Probe(std::string name, std::vector<std::string>* events) : name(name), events(events) {}
  void Awake() override { events->push_back("+" + name); }
  void OnDestroy() override { events->push_back("-" + name); }

  std::string name;
  std::vector<std::string>* events;
};

// As the base listed before CoreTest, this is built before it and destroyed after it, so probes
// that die with the world can still write to the list.
struct Events {
  std::vector<std::string> events_;
};

class SceneLoadTest : protected Events, public CoreTest {
 protected:
  SceneLoadTest() {
    for (const std::string name :
         {"Title", "Room", "Main", "Layout", "Shop", "GenericGameParts", "Help", "VisualNovel"}) {
      world_.RegisterScene(name + "Scene", Unowned([this, name] {
                             return std::unique_ptr<Node>(Widget().With<Probe>(name, &events_));
                           }));
    }
  }

  // Checks that the screen takes exactly that many reports, and gives what was loaded and unloaded.
  std::vector<std::string> Arrive(const std::string& screen, int reports) {
    // A report too many fails on the cover check, because the screen is already open, and one too
    // few leaves WaitForScreen() waiting.
    for (int report = 0; report < reports; ++report) {
      Run(2.5f);
      EXPECT_TRUE(Screens::IsCovered()) << screen;
      Screens::CompleteChangeScene();
    }
    WaitForScreen(screen);
    // Taking the events empties the list, so the next arrival shows only its own.
    return std::exchange(events_, {});
  }
  std::vector<std::string> Go(const std::string& screen, int reports) {
    Screens::ChangeScene(screen);
    return Arrive(screen, reports);
  }
};

TEST_F(SceneLoadTest, LoadsOnlyWhatTheNextScreenLacks) {
  EXPECT_THAT(Go("TitleScene", 1), ElementsAre("+Title"));
  // Two reports are needed because the room and the main scene each send one. The shared parts are
  // loaded here and not again when the title is left for the shop below.
  EXPECT_THAT(Go("MainScene", 2), ElementsAre("+GenericGameParts", "-Title", "+Room", "+Main"));

  // The kept room reports while the cover is still coming down.
  Screens::ChangeScene("LayoutScene", "mode");
  // This early report must count, so only one more is needed for the layout.
  Screens::CompleteChangeScene();
  Run(0.9f);
  EXPECT_EQ(Screens::CurrentScene(), "MainScene");
  EXPECT_THAT(Arrive("LayoutScene", 1), ElementsAre("-Main", "+Layout"));

  // A reload drops the mode given before and also unloads the room that a plain change would keep,
  // hence two reports.
  Screens::ReloadScene("LayoutScene");
  EXPECT_EQ(Screens::CurrentSceneMode(), "");
  EXPECT_THAT(Arrive("LayoutScene", 2), ElementsAre("-Room", "-Layout", "+Room", "+Layout"));
  Go("TitleScene", 1);
  EXPECT_THAT(Go("ShopScene", 1), ElementsAre("-Title", "+Shop"));
}

TEST_F(SceneLoadTest, ChangesThatLeadNowhereShowNoCover) {
  Go("ShopScene", 1);
  // The names are the current screen, two that were never registered, and the room, which is
  // registered but is no screen by itself. The mode is taken over all the same.
  for (const char* name : {"ShopScene", "Nonsense", "DiaryScene", "RoomScene"}) {
    Screens::ChangeScene(name, name);
    EXPECT_FALSE(Screens::IsCovered());
    EXPECT_EQ(Screens::CurrentSceneMode(), name);
  }
  Run(3);
  EXPECT_EQ(Screens::CurrentScene(), "ShopScene");
  EXPECT_THAT(events_, IsEmpty());
}

TEST_F(SceneLoadTest, AListenerRunsOnceAfterTheCoverAndMayChangeTheScreen) {
  // A listener belongs to the screen that was current when it was added, and the change below
  // discards it.
  Screens::AddLoadCompleteEvent([] { ADD_FAILURE() << "a listener of the old screen ran"; });
  Screens::ChangeScene("ShopScene");
  int calls = 0;
  Screens::AddLoadCompleteEvent(Unowned([&] {
    ++calls;
    EXPECT_FALSE(Screens::IsCovered());
    Screens::ChangeScene("MainScene");
  }));
  Run(2);
  Screens::CompleteChangeScene();
  // The shop needs one report, so this second one must neither run the listener again nor count
  // for the next screen.
  Screens::CompleteChangeScene();
  EXPECT_THAT(Arrive("MainScene", 2), ElementsAre("+Shop", "-Shop", "+Room", "+Main"));
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneLoadTest, TheLatestRequestWinsWheneverItComes) {
  for (const char* name : {"RoomScene", "MainScene", "ShopScene"}) RegisterEmptyScene(name);
  // The second request comes after 0, 1, 2 and up to 69 frames, so it interrupts the first change
  // at a different point each time. Scenes of the abandoned screen must not stay loaded.
  for (int frames = 0; frames < 70; ++frames) {
    Screens::ChangeScene("MainScene");
    Step(frames);
    Screens::ChangeScene("ShopScene");
    WaitForScreen("ShopScene");
    ASSERT_FALSE(world_.IsSceneLoaded("RoomScene") || world_.IsSceneLoaded("MainScene")) << frames;
    ASSERT_TRUE(world_.IsSceneLoaded("ShopScene")) << frames;
  }
}

TEST_F(SceneLoadTest, ALateReportOfAnAbandonedScreenDoesNotCount) {
  Screens::ChangeScene("MainScene");
  Run(2);
  Screens::ChangeScene("LayoutScene");
  // This report comes after the layout was requested, so the layout still needs both of its own.
  // The room loaded for the main screen is not reused either.
  Screens::CompleteChangeScene();
  EXPECT_THAT(Arrive("LayoutScene", 2),
              ElementsAre("+Room", "+Main", "-Room", "-Main", "+Room", "+Layout"));
}

TEST_F(SceneLoadTest, ASceneThatCannotBeBuiltLeadsToTheTitleOrAtLeastUncovers) {
  const auto broken = []() -> std::unique_ptr<Node> { throw std::runtime_error("broken"); };
  TolerateExceptions();
  world_.RegisterScene("MainScene", broken);
  Screens::ChangeScene("MainScene");
  EXPECT_THAT(Arrive("TitleScene", 1), ElementsAre("+Room", "-Room", "+Title"));
  EXPECT_TRUE(Shows("画面を読み込めませんでした。"));

  // With the title broken too there is nowhere left to go: the cover is lifted with no scene, and
  // each failed build has left one exception.
  world_.RegisterScene("TitleScene", broken);
  Screens::ReloadScene("TitleScene");
  WaitForScreen("NoScene");
  EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(SceneLoadTest, OverlaysLoadOnceAndTheHelpPausesEvenIfItsCallerIsGone) {
  const Ref<Component> caller = Spawn<Component>();
  for (int time = 0; time < 2; ++time) {
    caller->StartTask(Screens::LoadVisualNovel());
    caller->StartTask(Screens::LoadHelpScene());
  }
  // The tasks were started on this component, yet the help must still load and pause the game
  // after it is gone. Each overlay was requested twice and must load once.
  caller->Destroy();
  Run(2.5f);
  EXPECT_FALSE(Screens::IsCovered());
  EXPECT_TRUE(Pauser::isPause());

  Spawn<Component>()->StartTask(Screens::UnLoadHelpScene());
  Screens::UnLoadVisualNovel();
  EXPECT_FALSE(Pauser::isPause());
  EXPECT_THAT(events_, ElementsAre("+VisualNovel", "+Help", "-Help", "-VisualNovel"));
}

}  // namespace
}  // namespace dovra
