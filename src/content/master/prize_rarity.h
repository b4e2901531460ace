#pragma once

#include "net/trn/gacha.h"

namespace dovra {

// The rarity of a gacha's prize; 0 for an item that the master data lacks.
int Rarity(const trn::GachaLineUpData& prize);

}  // namespace dovra
