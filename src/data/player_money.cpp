/*
 * Gives a currency its icon name and the player's held amount, and joins both in a display widget.
 * The widget gets PlayerMoneyAmount as a function along with the store's signal for the money
 * record, so each call reads the store afresh.
 */
#include "data/player_money.h"

#include "data/dovra_data_manager.h"
#include "skin/money_display.h"

namespace dovra {

const char* CurrencyIcon(Currency currency) {
  switch (currency) {
    case Currency::Vel:
      return "vel";
    case Currency::VelFree:
      return "vel_free";
    case Currency::MaouPoint:
      return "maou_point";
    default:
      return "zec";
  }
}

int PlayerMoneyAmount(Currency currency) {
  const auto store = DovraDataManager::instance();
  // Without a store the amount reads as 0, which looks the same as holding none.
  if (!store) return 0;
  const trn::Money& money = store->MoneyData();
  switch (currency) {
    case Currency::Vel:
      return money.vel;
    case Currency::VelFree:
      return money.vel_free;
    case Currency::MaouPoint:
      return money.maou_point;
    default:
      return money.zec;
  }
}

Widget PlayerMoney(Currency currency) {
  return Make<MoneyDisplay>(CurrencyIcon(currency))
      .Configure<MoneyDisplay>([currency](MoneyDisplay& display) {
        if (const auto store = DovraDataManager::instance()) {
          display.Follow(store->Changed(DovraDataManager::Record::Money),
                         [currency] { return PlayerMoneyAmount(currency); });
        }
      });
}

}  // namespace dovra
