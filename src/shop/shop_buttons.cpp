/*
 * Gives the item shop's currency buttons and sub-category tabs a selected look that depends on the
 * shop's mode. The mode is read at each SetSelect, so a button takes on a new mode's look at its
 * next call.
 */
#include "shop/shop_buttons.h"

#include "shop/trade/shop_buying_and_selling.h"

namespace dovra {
namespace {

bool Selling() {
  return ShopBuyingAndSelling::CurrentShopMode == ShopBuyingAndSelling::ShopMode::Sell;
}

}  // namespace

ShopMoneySelectButton::ShopMoneySelectButton()
    : selectedSprite_(skin::FrameSprite("tab_selected")),
      selectedSellSprite_(skin::FrameSprite("button_primary")) {}

// The selected one cannot be pressed again.
void ShopMoneySelectButton::SetSelect(bool flg) {
  if (!targetImage_) targetImage_ = node().Get<ui::Image>();
  // Must come before any sprite is set below: the image's first sprite becomes the unselected look
  // for both modes.
  if (!std::exchange(isInit_, true)) defaultSprite_ = defaultSellSprite_ = targetImage_->sprite();
  SimpleSelectedButton::SetSelect(flg);
  SetButtonEnable(!flg);
  if (Selling()) {
    targetImage_->SetSprite(flg ? selectedSellSprite_ : defaultSellSprite_);
  } else {
    targetImage_->SetSprite(flg ? selectedSprite_ : defaultSprite_);
  }
}

void ShopSelectedTab::SetSelect(bool flg) {
  GenericSubCategoryTab::SetSelect(flg);
  if (flg && targetImage_) {
    targetImage_->SetSprite(Selling() ? sellModeSelectedSprite_ : selectedSprite_);
  }
}

}  // namespace dovra
