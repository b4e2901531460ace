#include "content/master/mst_recipe.h"

#include <fmt/core.h>

namespace dovra {

std::string MstRecipeData::MakeSearchKey(ConstSetting::ItemType type, int id, int level) {
  return fmt::format(DEF_RECIPE_SERCH_KEY_BASE, static_cast<int>(type), id, level);
}

}  // namespace dovra
