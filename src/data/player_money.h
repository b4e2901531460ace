#pragma once

#include "engine/ui/widget.h"

namespace dovra {

enum class Currency { Zec, Vel, VelFree, MaouPoint };

// How much of it the player holds.
int PlayerMoneyAmount(Currency currency);

// A MoneyDisplay of the player's amount, which follows the store.
Widget PlayerMoney(Currency currency);

}  // namespace dovra
