/*
 * Exercises the instance-holding base classes, the canvas camera setter, the shared sprite lookups
 * and the log overlay. The classes derived from the singleton templates are declared inside their
 * tests, so each has a static instance of its own. The other tests load small node trees, step the
 * world and then look at what became of the objects.
 */
#include <gmock/gmock.h>

#include "core/canvas_camera_setter.h"
#include "core/debuger.h"
#include "core/mono_singleton.h"
#include "core/singleton_base.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace dovra {
namespace {

using ManagersTest = CoreTest;
using testing::HasSubstr;
using testing::StartsWith;

// Waking replaces the registered instance. Destroying the older manager must leave the newer one
// in place, and destroying the registered one leaves none.
TEST_F(ManagersTest, TheLastToWakeIsTheInstanceWhateverBecomesOfTheOthers) {
  struct Manager : LocalMonoManager<Manager> {};
  EXPECT_FALSE(Manager::instance());
  const Ref<Manager> first = Spawn<Manager>();
  const Ref<Manager> second = Spawn<Manager>();
  first->Destroy();
  EXPECT_EQ(Manager::instance(), second);
  second->Destroy();
  EXPECT_FALSE(Manager::instance());
}

TEST_F(ManagersTest, SingletonsAreMadeOnDemand) {
  struct Mono : MonoSingleton<Mono> {};
  const Ref<Mono> mono = Mono::instance();
  EXPECT_EQ(Mono::instance(), mono);
  mono->Destroy();
  // A destroyed MonoSingleton is not made anew, unlike the plain one below, which hands out
  // another object after finalize().
  EXPECT_FALSE(Mono::instance());

  struct Plain : SingletonBase<Plain> {
    void Initialize() override { ++initialised; }
    int initialised = 0;
  };
  const auto plain = Plain::instance();
  EXPECT_EQ(Plain::instance()->initialised, 1);
  plain->finalize();
  EXPECT_NE(Plain::instance(), plain);
}

TEST_F(ManagersTest, ACanvasTakesTheMainCameraWhenThereIsOne) {
  const auto canvas_with = [&](Ref<Camera> camera) {
    const Node& node = Load(Widget().With<Canvas>().With<CanvasCameraSetter>(camera));
    Step();
    return node.Get<Canvas>();
  };
  const Ref<Camera> spare = Spawn<Camera>();
  // With no main camera the canvas stays without one and the spare survives. Once there is a main
  // camera, the spare is destroyed, but a main camera passed in itself must be kept.
  EXPECT_FALSE(canvas_with(spare)->camera());
  EXPECT_TRUE(spare);

  const Ref<Camera> main = Load(Widget("MainCamera").With<Camera>()).Get<Camera>();
  EXPECT_EQ(canvas_with(spare)->camera(), main);
  EXPECT_FALSE(spare);
  canvas_with(main);
  EXPECT_TRUE(main);
}

TEST_F(ManagersTest, SharedSpritesCheckTheirNumbers) {
  EXPECT_THAT(CommonSpriteManager::GetRaritySprite(0).name(), HasSubstr("rarity_1"));
  EXPECT_THAT(CommonSpriteManager::GetMagicColorSprite(1).name(), HasSubstr("symbol_1"));
  // Rarities count from 0, so 0 gives rarity_1 and 5 is out of range, while colours count from 1
  // and refuse 0.
  EXPECT_FALSE(CommonSpriteManager::GetRaritySprite(5));
  EXPECT_FALSE(CommonSpriteManager::GetMagicColorSprite(0));
}

TEST_F(ManagersTest, TheLogOverlayKeepsTheLastThirtyLinesOfEachKind) {
  Node& overlay = Load(Make<Debuger>());
  for (int number = 0; number <= 30; ++number) Log("line {0}", number);
  LogWarning("{0}", std::string(150, 'w'));
  Step();
  EXPECT_THAT(Texts(), testing::IsEmpty());

  Tap("@toggleLog");
  Wait("now time : 2024/06/10 12:00");
  const auto rows = [&](const char* list) {
    std::vector<std::string> texts;
    for (const auto& row : overlay.Find(list)->children().front()->children()) {
      if (row->active()) texts.push_back(row->Get<ui::Text>()->text());
    }
    return texts;
  };
  ASSERT_EQ(rows("logScrollRect").size(), 30u);
  EXPECT_THAT(rows("logScrollRect").front(),
              StartsWith("<color=white>line 1</color> <color=white>on managers_test.cpp:"));
  EXPECT_THAT(rows("errorScrollRect"),
              testing::ElementsAre(StartsWith("<color=yellow>" + std::string(100, 'w') + "</")));
  EXPECT_TRUE(Shows("line 30"));
  Tap("@closeLog");
  EXPECT_THAT(Texts(), testing::IsEmpty());
}

}  // namespace
}  // namespace dovra
