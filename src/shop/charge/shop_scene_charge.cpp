#include "core/dialog/ask.h"
#include "core/global_data.h"
#include "shop/charge/product_diarog.h"
#include "shop/charge/product_panel.h"
#include "shop/shop_scene.h"

// The shop's way into the charge panel, by way of the age question once a month.

namespace dovra {

void ShopScene::OnClick_OpenProductPanel() {
  // A second tap while the store gets ready would only bring a second answer.
  if (openingProductPanel_.running() && !productPanel_->isOpened()) return;
  if (GlobalData::PlayerAgeTypeUpdate()) {
    productDiarog_->SetView(Bind(this, &ShopScene::SelectAgeType));
  } else {
    openingProductPanel_ = StartAction(productPanel_->SetView());
  }
}

void ShopScene::SelectAgeType(int age_type) {
  if (age_type == 0) return;
  GlobalData::SetPlayerAge(age_type);
  openingProductPanel_ = StartAction(productPanel_->SetView());
}

}  // namespace dovra
