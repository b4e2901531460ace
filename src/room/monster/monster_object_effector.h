#pragma once

#include <map>

#include "engine/effects/particle_emitter.h"
#include "engine/node.h"
#include "room/monster/monster_manager.h"

namespace dovra {

// A monster's particle effects, each made when it is first played and then kept.
class MonsterObjectEffector : public Component {
 public:
  // An unknown type plays nothing.
  void Play(MonsterManager::EffectType type) {
    Ref<ParticleEmitter>& emitter = effects_[type];
    if (!emitter) {
      std::unique_ptr<Node> effect = MonsterManager::GetEffect(type);
      if (!effect) return;
      emitter = node().AddChild(std::move(effect)).Get<ParticleEmitter>();
    }
    emitter->Play();
  }

 private:
  std::map<MonsterManager::EffectType, Ref<ParticleEmitter>> effects_;
};

}  // namespace dovra
