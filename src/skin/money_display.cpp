/*
 * Shows a currency amount beside its icon; Follow stores a getter and has the signal call Show,
 * which reads the getter and writes the text through SetAmount.
 */
#include "skin/money_display.h"

#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MoneyDisplay::Layout() {
  return Pill(Row(Icon(icon_, 26),
                  Label("0", kLightStrong, Align::End).Grow().Into(FIELD(amountText_)))
                  .Spacing(6))
      .MinSize(150, 34);
}

void MoneyDisplay::Follow(Signal<>& changed, Amount amount) {
  amount_ = std::move(amount);
  changed.Add(Bind(this, &MoneyDisplay::Show));
  Show();
}

void MoneyDisplay::SetAmount(int amount) { amountText_->SetText(Format("{0:#,0}", amount)); }

void MoneyDisplay::Show() {
  // Calling an empty std::function throws, so without a getter the text stays.
  if (amount_) SetAmount(amount_());
}

}  // namespace dovra
