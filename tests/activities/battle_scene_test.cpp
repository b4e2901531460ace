#include "activities/battle/battle_scene.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/core_test.h"
#include "support/game_test.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Within a frame of it.
auto Near(int frame) { return testing::AllOf(testing::Ge(frame - 1), testing::Le(frame + 1)); }

// At 16 frames a second "in" lasts a second and "attack_in" half of one. "stand" comes first, so
// it is what a copy shows until it is told otherwise.
constexpr char kMonster[] = R"({"timelines": [{"id": 1, "linkage": "battle",
  "parts": [{"name": "body", "sprite": "mascot", "pivot": [80, 128], "position": [0, 0]}],
  "sequences": [
    {"name": "stand", "frames": 16, "loop": true,
     "tracks": {"body": {"scale_y": [[0, 1], [8, 0.95], [16, 1]]}}},
    {"name": "in", "frames": 16, "tracks": {"body": {"x": [[0, -160], [16, 0]]}}},
    {"name": "wait", "frames": 16, "loop": true,
     "tracks": {"body": {"y": [[0, 0], [8, 8], [16, 0]]}}},
    {"name": "attack_in", "frames": 8, "tracks": {"body": {"x": [[0, 0], [8, 90]]}}}]}]})";

Widget TestMonster() {
  Widget monster;
  monster.node().Add<Animator>().SetTimeline(
      AnimationAsset::Decode("battle", kMonster), 1,
      [](const std::string&) { return Sprite::Packed("art/mascot"); });
  return monster;
}

class BattleSceneTest : public CoreTest {
 protected:
  // Asks for the screen with copies of that monster.
  void Open(BattleScene::Template monster) {
    world_.RegisterScene(SceneLoadManager::SceneNameBattle, Unowned([monster] {
                           return std::unique_ptr<Node>(Make<BattleScene>(monster));
                         }));
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameBattle);
  }

  // The Animator of the copy in that place.
  Ref<Animator> Copy(const char* slot) const {
    const Ref<BattleScene> scene = world_.Find<BattleScene>();
    return scene ? scene->node().Find(slot)->GetInChildren<Animator>() : nullptr;
  }

  std::vector<std::string> log_;

 private:
  std::shared_ptr<void> subscription_ =
      SubscribeToLog([this](const LogLine& line) { log_.push_back(line.message); });
};

TEST_F(BattleSceneTest, ThePlayerComesInWaitsAndAttacksWhileTheOthersStand) {
  Open(TestMonster);
  WaitUntil("the stage", [&] { return Copy("playerSlot") != nullptr; });
  log_.clear();
  const Ref<Animator> player = Copy("playerSlot");
  EXPECT_EQ(player->sequence_name(), "in");

  // Each state of the player's copy with the frame, counted from the start, that first shows it.
  std::vector<std::pair<std::string, int>> states{{"in", 0}};
  for (int frame = 1; frame <= 7 * kFramesPerSecond; ++frame) {
    Step();
    if (player->sequence_name() != states.back().first) {
      states.emplace_back(player->sequence_name(), frame);
    }
    for (const char* slot : {"enemySlot", "support1Slot", "support2Slot"}) {
      ASSERT_EQ(Copy(slot)->sequence_name(), "stand") << slot << " at frame " << frame;
    }
  }
  // "wait" as soon as "in" has played through; nothing follows "attack_in".
  EXPECT_THAT(states, ElementsAre(Pair("in", 0), Pair("wait", Near(kFramesPerSecond)),
                                  Pair("attack_in", Near(5 * kFramesPerSecond))));
  EXPECT_THAT(log_, ElementsAre("in", "animation_end", "attack_in", "animation_end"));
  for (const char* slot : {"enemySlot", "support1Slot", "support2Slot"}) {
    EXPECT_GT(Copy(slot)->normalized_time(), 6.9f) << slot << " never started over";
  }
  EXPECT_EQ(SceneLoadManager::CurrentScene(), SceneLoadManager::SceneNameBattle);
  EXPECT_FALSE(SceneLoadManager::IsCovered());
}

TEST_F(BattleSceneTest, ATemplateWithoutAnAnimationStillLetsTheScreenOpen) {
  Open([] { return Widget(); });
  WaitForScreen(SceneLoadManager::SceneNameBattle);
  Run(6);
  EXPECT_TRUE(Logged("has no animation"));
  EXPECT_THAT(log_, testing::Not(testing::Contains("animation_end")));
}

using BattleSceneGameTest = GameTest;

// The game's own screen table leads there, with the packed monster.
TEST_F(BattleSceneGameTest, TheGameOpensItByName) {
  Play("screen TitleScene");
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameBattle);
  Play("screen BattleScene");
  const Ref<BattleScene> scene = world().Find<BattleScene>();
  ASSERT_TRUE(scene);
  for (const char* slot : {"playerSlot", "enemySlot", "support1Slot", "support2Slot"}) {
    const Ref<Animator> copy = scene->node().Find(slot)->GetInChildren<Animator>();
    ASSERT_TRUE(copy) << slot;
    EXPECT_TRUE(copy->is_bound()) << slot;
  }
}

}  // namespace
}  // namespace dovra
