/*
 * Builds the age question, whose buttons end the dialog with 1, 2 or 3 for a bracket, or 0 for
 * closing.
 */
#include "shop/charge/product_diarog.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ProductDiarog::Layout() {
  using Self = ProductDiarog;
  // The amounts in the labels are typed by hand and match DEF_UNDER16_LIMIT and DEF_OVER16_LIMIT
  // of ProductPanel, so they have to change together.
  return Modal(
      "年齢確認",
      Column(
          Paragraph("ご購入の前に、あなたの年齢をお選びください。\n"
                    "ひと月のご購入金額には、年齢による上限があります。",
                    kBody, Align::Center),
          Column(
              Button("15歳以下（月5,000円まで）", Bind(this, &Self::OnClick_SelectUnder15))
                  .Named("ageUnder16"),
              Button("16歳～19歳（月20,000円まで）", Bind(this, &Self::OnClick_SelectRange16to19))
                  .Named("ageOver16"),
              Button("20歳以上", Bind(this, &Self::OnClick_SelectUnlimited)).Named("ageUnlimited"))
              .Spacing(10),
          CancelButton("閉じる", Bind(this, &Self::OnClick_CloseDialog)).Named("closeAgeDialog"))
          .Spacing(18)
          .Width(620));
}

}  // namespace dovra
