/*
 * Works out the life a player has left and words a knighthood with its level.
 */
#include "net/trn/player.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace dovra::trn {

int PlayerData::RestOfLife() const {
  // Summed in 64 bits so that large ints can't overflow. 100 + 20 - 50 gives 70; 100 + 20 - 150 is
  // clamped to 0.
  const int64_t rest = int64_t{base_life} + recovery_life - life;
  return static_cast<int>(std::clamp<int64_t>(rest, 0, INT_MAX));
}

std::string PlayerData::ChangeKnighthoodStr(int knighthood, int lv) {
  const std::string title = ConstSetting::DEF_KNIGHTHOOD_STRINGS[knighthood];
  const std::string level = "Lv" + std::to_string(lv);
  // Without a title the level stands alone, with no leading space: "Lv5".
  return title.empty() ? level : title + " " + level;
}

}  // namespace dovra::trn
