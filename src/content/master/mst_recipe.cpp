#include "content/master/mst_recipe.h"

#include <charconv>
#include <iterator>

namespace dovra {

// Without a formatting library: a load makes one key for every recipe.
std::string MstRecipeData::MakeSearchKey(ConstSetting::ItemType type, int id, int level) {
  char text[40];
  char* end = text;
  for (const int part : {static_cast<int>(type), id, level}) {
    if (end != text) *end++ = '-';
    end = std::to_chars(end, std::end(text), part).ptr;
  }
  return std::string(text, end);
}

}  // namespace dovra
