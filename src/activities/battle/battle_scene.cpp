#include "activities/battle/battle_scene.h"

#include "core/scene_load_manager.h"
#include "engine/animation/animator.h"
#include "engine/node.h"
#include "platform/log.h"

namespace dovra {
namespace {

// A copy of the template in its place, and the Animator that it brought.
Ref<Animator> PutCopy(BattleScene::Template make, Node& slot) {
  Node& copy = make().AddTo(slot);
  const Ref<Animator> animator = copy.GetInChildren<Animator>();
  if (!animator) LogError("The battle monster's template has no animation.");
  return animator;
}

void PlayState(Animator& animator, const std::string& state) {
  if (!animator.Play(state)) LogError("The battle monster has no state {0}.", state);
}

}  // namespace

Widget BattleScene::PackedMonster() {
  Widget monster;
  auto& animator = monster.node().Add<Animator>();
  if (!animator.SetPackedTimeline(DEF_MONSTER_ANIMATION)) {
    LogError("The animation {0} is not among the packed assets.", DEF_MONSTER_ANIMATION);
  }
  return monster;
}

void BattleScene::Start() { StartTask(StartScene()); }

Task BattleScene::StartScene() {
  playerObject_ = PutCopy(monsterPrefub_, *playerSlot_);
  enemyObject_ = PutCopy(monsterPrefub_, *enemySlot_);
  support1Object_ = PutCopy(monsterPrefub_, *support1Slot_);
  support2Object_ = PutCopy(monsterPrefub_, *support2Slot_);
  anmator_ = playerObject_;

  PlayAnimation("in", "wait");
  StartTask(TestLater());

  co_await NextFrame();
  SceneLoadManager::CompleteChangeScene();
}

Task BattleScene::TestLater() {
  co_await Seconds(DEF_TEST_DELAY_SEC);
  Test();
}

void BattleScene::Test() { PlayAnimation("attack_in", ""); }

void BattleScene::PlayAnimation(std::string frame, std::string next) {
  if (!anmator_) return;
  PlayState(*anmator_, frame);
  StartTask(AnimationWate(std::move(next)));
}

Task BattleScene::AnimationWate(std::string next) {
  co_await NextFrame();
  const std::string playing(anmator_->sequence_name());
  Log("{0}", playing);
  // A state that another has replaced counts as played.
  while (anmator_->sequence_name() == playing && anmator_->normalized_time() < 1) {
    co_await NextFrame();
  }
  if (!next.empty()) PlayState(*anmator_, next);
  Log("animation_end");
}

}  // namespace dovra
