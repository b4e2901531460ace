/*
 * Shows one currency's name, icon and amount, and renews the amount whenever the money record
 * changes.
 */
#include "shop/money_frame.h"

#include "data/dovra_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/format.h"
#include "skin/pictures.h"

namespace dovra {

void MoneyFrame::SetView(std::string money_name, Currency currency) {
  // The exchange yields the old flag, so only the first call subscribes; later calls just change
  // the currency that Show reads.
  if (!std::exchange(isInit_, true)) {
    DovraDataManager::instance()
        ->Changed(DovraDataManager::Record::Money)
        .Add(Bind(this, &MoneyFrame::Show));
  }
  currency_ = currency;
  moneyTypeText_->SetText(std::move(money_name));
  moneyIcon_->SetSprite(skin::IconSprite(CurrencyIcon(currency)));
  Show();
}

void MoneyFrame::Show() { moneyNumText_->SetText(Format("{0:#,0}", PlayerMoneyAmount(currency_))); }

}  // namespace dovra
