/*
 * Builds the store sheet: a modal plate with a heading, two labels that start empty, and a cancel
 * and a buy button. The labels and the screen are bound to the fields that Update fills and
 * toggles, and the whole starts hidden, so nothing shows until the store asks for a purchase.
 */
#include "core/store_sheet.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// Drawn in the store's own colours, a little apart from the game's windows, as a phone's is.
Widget StoreSheetView::Layout() {
  return Screen(
      Layer::Effects,
      Modal(Plate(Column(Label("ストア", kGoldSmall),
                         CenteredLabel("", kLightStrong).Into(FIELD(titleText_)),
                         CenteredLabel("", kBanner).Into(FIELD(priceText_)),
                         Row(CancelButton("キャンセル", Bind(this, &StoreSheetView::OnClick_Cancel))
                                 .Named("storeCancel"),
                             PrimaryButton("購入", Bind(this, &StoreSheetView::OnClick_Buy))
                                 .Named("storeBuy"))
                             .Spacing(28))
                      .Along(Placing::Center)
                      .Across(Placing::Center)
                      .Spacing(16)
                      .Width(520))
                .Padding(40, 26))
          .Into(FIELD(sheet_))
          .Hidden());
}

}  // namespace dovra
