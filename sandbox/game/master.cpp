#include "sandbox/game/master.h"

namespace sandbox {

int Master::Effect(const MstItem& item, ItemFunction function) const {
  for (const MstItemEffect& effect : item_effects) {
    if (effect.group_id == item.effect_group && effect.function == function) return effect.value;
  }
  return 0;
}

}  // namespace sandbox
