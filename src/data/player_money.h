#pragma once

#include "engine/ui/widget.h"

namespace dovra {

enum class Currency { Zec, Vel, VelFree, MaouPoint };

// The name of its icon in assets/packed/icons.
const char* CurrencyIcon(Currency currency);

// How much of it the player holds.
int PlayerMoneyAmount(Currency currency);

// A MoneyDisplay of the player's amount, which follows the store.
Widget PlayerMoney(Currency currency);

}  // namespace dovra
