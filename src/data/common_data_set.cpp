/*
 * Recounts the summoned monsters from zero, summing their ranks in a double that is saturated to
 * int only at the end.
 */
#include "data/common_data_set.h"

#include "data/saturate.h"

namespace dovra {

void CommonDataSet::UpdateMonsterUseCapacity() {
  double ranks = 0;
  MonsterUseCount = 0;
  for (const auto& [id, monster] : MonsterData) {
    if (!monster->summon) continue;
    ranks += monster->rank;
    ++MonsterUseCount;
  }
  MonsterUseCapacity = SaturateToInt(ranks);
}

}  // namespace dovra
