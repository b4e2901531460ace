/*
 * Lays out the money pill: icon, name, then the amount, which takes the spare width and keeps to
 * the right.
 */
#include "shop/money_frame.h"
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

}  // namespace dovra
