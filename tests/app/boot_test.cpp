/*
 * Covers the frame around the game's scenes: the opening and its handover to the title, the
 * effects that follow a finger, and web pages laid over the game. Time moves just as far as a test
 * runs it, so moments and particle counts can be checked exactly.
 */
#include "core/scene_load_manager.h"
#include "core/web_view_manager.h"
#include "engine/effects/particle_emitter.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using BootTest = GameTest;
using Type = platform::InputEvent::Type;

// The first scene stays loaded while others come and go, so its nodes can be looked up after a
// change of scene.
Ref<Node> BootNode(const char* name) { return world().scenes().front()->Find(name); }

int Particles(const char* emitter) {
  return BootNode(emitter)->Get<ParticleEmitter>()->particle_count();
}

TEST_F(BootTest, ShowsTheOpeningForThreeSecondsAndThenAsksForTheTitle) {
  // Leaves a notification pending, so that the test can see the start clear it.
  platform::device().notifications().Schedule({});
  Run(2.9f);
  EXPECT_TRUE(platform::device().notifications().pending().empty());
  EXPECT_TRUE(Shows(platform::AppVersion()));
  EXPECT_FALSE(SceneLoadManager::IsCovered());
  Run(1);
  EXPECT_TRUE(SceneLoadManager::IsCovered());
  // The opening remains behind the cover and goes once the title has arrived.
  EXPECT_TRUE(BootNode("opening"));
  EXPECT_TRUE(platform::device().analytics().started());

  Play("screen TitleScene");
  EXPECT_FALSE(BootNode("opening"));
  EXPECT_TRUE(Shows(platform::AppVersion()));
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameNo);
  Play("screen NoScene");
  EXPECT_FALSE(Shows(platform::AppVersion()));
}

TEST_F(BootTest, ATapSparklesAndALongDragLeavesATrail) {
  // The drag has to go beyond 100: at exactly 100 there is no trail, at 101 it gains one particle
  // a step. The tap's 20 come at once.
  Send({Type::PointerDown, {0, 0}});
  Send({Type::PointerMove, {100, 0}});
  Step(2);
  EXPECT_EQ(Particles("tapEffect"), 20);
  EXPECT_EQ(Particles("dragEffect"), 0);
  Send({Type::PointerMove, {101, 0}});
  Step(3);
  EXPECT_EQ(Particles("dragEffect"), 3);

  Send({Type::PointerUp, {101, 0}});
  // The distance counts from the new press. Measured from the old one, this jump would add to the
  // trail.
  Send({Type::PointerDown, {300, 0}});
  Step();
  EXPECT_EQ(Particles("dragEffect"), 3);
}

TEST_F(BootTest, AWebPageCanAlwaysBeLeft) {
  const std::string terms = platform::device().config().terms_address;
  WebViewManager::OpenWebView(terms);
  Tap("閉じる");
  EXPECT_FALSE(WebViewManager::IsOpen());

  // A page that fails to load still has to offer a way out, here by the background.
  for (const std::string& address : {terms + ".missing", std::string("file:///etc/passwd")}) {
    WebViewManager::OpenWebView(address);
    Wait("ページを読み込めませんでした。");
    Tap("@closeWebViewBGButton");
    EXPECT_FALSE(WebViewManager::IsOpen());
  }

  // A page that arrives after the closing stays out of sight.
  WebViewManager::OpenWebView(terms);
  WebViewManager::instance()->CloseWebView();
  Run(0.5f);
  EXPECT_FALSE(Shows("閉じる"));
}

}  // namespace
}  // namespace dovra
