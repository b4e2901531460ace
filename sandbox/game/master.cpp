/*
 * Looks up item effects by the item's effect group, and picks the recipe table for a recipe type.
 */
#include "sandbox/game/master.h"

namespace sandbox {

int Master::Effect(const MstItem& item, ItemFunction function) const {
  for (const MstItemEffect& effect : item_effects) {
    // The first matching row decides; CountEffects tells whether there are more.
    if (effect.group_id == item.effect_group && effect.function == function) return effect.value;
  }
  return 0;
}

int Master::CountEffects(const MstItem& item, ItemFunction function) const {
  int count = 0;
  for (const MstItemEffect& effect : item_effects) {
    count += effect.group_id == item.effect_group && effect.function == function;
  }
  return count;
}

const std::vector<MstRecipe>& Master::Recipes(RecipeType type) const {
  if (type == RecipeType::kStrengthen) return strengthen_recipes;
  if (type == RecipeType::kDisintegrate) return disintegrate_recipes;
  // Any type other than the two above, even an unnamed number, gets the make recipes.
  return make_recipes;
}

}  // namespace sandbox
