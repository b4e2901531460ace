#pragma once

#include <map>

#include "engine/effects/particle_emitter.h"
#include "engine/node.h"
#include "room/monster/monster_manager.h"

namespace dovra {

// A monster's particle effects, each made when it is first played and then kept.
class MonsterObjectEffector : public Component {
 public:
  using Type = MonsterManager::EffectType;

  void SetTapEffext() { Play(Type::MonsterTap); }
  void SetRecoveryStaminaEffext() { Play(Type::RecoveryStamina); }
  void SetEatEffext() { Play(Type::Eat); }
  void SetRecoveryMoodEffext() { Play(Type::RecoveryMood); }
  void SetDownEffext() { Play(Type::Down); }
  void SetRecoveryMix1Effext() { Play(Type::RecoveryMix1); }
  void SetRecoveryMix2Effext() { Play(Type::RecoveryMix2); }
  void SetRecoveryMix3Effext() { Play(Type::RecoveryMix3); }

  // An unknown type plays nothing.
  void Play(Type type) {
    Ref<ParticleEmitter>& emitter = effects_[type];
    if (!emitter) {
      std::unique_ptr<Node> effect = MonsterManager::GetEffect(type);
      if (!effect) return;
      emitter = SetEffextTransform(std::move(effect)).Get<ParticleEmitter>();
    }
    emitter->Play();
  }

  // Puts a new effect at the monster's feet.
  Node& SetEffextTransform(std::unique_ptr<Node> effect) {
    return node().AddChild(std::move(effect));
  }

 private:
  std::map<Type, Ref<ParticleEmitter>> effects_;
};

}  // namespace dovra
