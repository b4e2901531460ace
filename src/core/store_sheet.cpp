/*
 * Polls the store each frame and mirrors the purchase it asks about. An answer goes back to the
 * store and hides the sheet at once, without waiting for the next Update.
 */
#include "core/store_sheet.h"

#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/store.h"
#include "util/component_utility.h"

namespace dovra {

void StoreSheetView::Update() {
  const auto& asked = platform::device().store().sheet();
  if (asked) {
    if (titleText_->text() != asked->title) titleText_->SetText(asked->title);
    if (priceText_->text() != asked->price) priceText_->SetText(asked->price);
  }
  SetActiveSafe(sheet_, asked.has_value());
}

void StoreSheetView::Answer(bool pay) {
  platform::device().store().AnswerSheet(pay);
  SetActiveSafe(sheet_, false);
}

}  // namespace dovra
