#include "shop/money_frame.h"

#include "data/dovra_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MoneyFrame::Layout() {
  return Pill(Row(Picture(26, 26).Into(FIELD(moneyIcon_)),
                  Label("", kGoldSmall).Into(FIELD(moneyTypeText_)),
                  Label("0", kLightStrong, Align::End).Grow().Into(FIELD(moneyNumText_)))
                  .Spacing(6))
      .MinSize(150, 34);
}

void MoneyFrame::SetView(std::string money_name, Currency currency) {
  if (!std::exchange(isInit_, true)) {
    DovraDataManager::instance()
        ->Changed(DovraDataManager::Record::Money)
        .Add(Bind(this, &MoneyFrame::Show));
  }
  currency_ = currency;
  moneyTypeText_->SetText(std::move(money_name));
  moneyIcon_->SetSprite(IconSprite(CurrencyIcon(currency)));
  Show();
}

void MoneyFrame::Show() { moneyNumText_->SetText(Format("{0:#,0}", PlayerMoneyAmount(currency_))); }

}  // namespace dovra
