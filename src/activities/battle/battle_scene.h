#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ui/widget.h"

namespace dovra {

class Animator;

// A stage for looking at a monster's battle animations: four copies of one template, in the
// places of the player, the enemy and two supports. The player's copy comes in, waits, and
// attacks after five seconds; the others show the template's first state. Nothing leads here but
// a test or a developer who loads the screen by name.
class BattleScene : public Component {
 public:
  // Builds a node whose first Animator holds the monster.
  using Template = Widget (*)();

  static constexpr char DEF_MONSTER_ANIMATION[] = "battle/battle_monster";
  static constexpr float DEF_TEST_DELAY_SEC = 5;

  // The packed animation named DEF_MONSTER_ANIMATION.
  static Widget PackedMonster();

  explicit BattleScene(Template monster_prefub = PackedMonster) : monsterPrefub_(monster_prefub) {}

  Widget Layout();

  void PlayAnimation(std::string frame, std::string next);
  void Test();

 private:
  void Start() override;
  Task StartScene();
  Task TestLater();
  Task AnimationWate(std::string next);

  Template monsterPrefub_;
  Ref<Node> playerSlot_;
  Ref<Node> enemySlot_;
  Ref<Node> support1Slot_;
  Ref<Node> support2Slot_;
  Ref<Animator> playerObject_;
  Ref<Animator> enemyObject_;
  Ref<Animator> support1Object_;
  Ref<Animator> support2Object_;
  Ref<Animator> anmator_;
};

}  // namespace dovra
