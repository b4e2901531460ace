#pragma once

#include "engine/component.h"
#include "engine/task.h"
#include "util/tweener.h"

namespace dovra {

class ShopBuyingAndSelling;
class ShopGacha;
class ShopHome;
class ProductDiarog;
class ProductPanel;

// The shop: a home view with the clerk and the player's money, from which the player goes on to
// buy and sell items. The exit leads back to the house.
class ShopScene : public Component {
 public:
  // The mode of the screen change that asks for the gacha.
  static constexpr char GachaMode[] = "Gacha";
  static constexpr float OrnamentViewSec = 0.2f;

  Widget Layout();

  void OnClick_ShopMode();
  void OnClick_GachaMode();
  void OnClick_ReturmHome();
  void OnClick_ExitShop();
  // The charge buttons': the age question first, once a month, then the charge panel.
  void OnClick_OpenProductPanel();
  // The age question's answer; 0 when it was closed.
  void SelectAgeType(int age_type);

 private:
  void Start() override;
  Task Begin();
  void ResultShopGetData();
  void SceneComplete();
  void ShowHome();
  // The gacha's list has come: the way back to the home view comes in.
  void ViewBiginGachaMode();
  // The gacha stands on a ground of its own: the shop's goes, and the other views with it.
  void ViewGachaMode();
  // The frame and the buttons round the gacha, off while its draw plays.
  void OutOrnament();
  void InOrnament();

  Ref<Node> bgImage_;
  Ref<Node> ornament_;
  Ref<Node> rightButtonFrame_;
  Ref<Node> leftButtonFrame_;
  Ref<Node> titleRibbon_;  // goes with the frame while a draw is revealed
  Ref<ShopHome> homeMode_;
  Ref<ShopBuyingAndSelling> shopMode_;
  Ref<ShopGacha> gachaMode_;
  Ref<ProductPanel> productPanel_;
  TaskHandle openingProductPanel_;
  Tweener::Slot bgFade_;
  Tweener::Slot ornamentFade_;
  Ref<ProductDiarog> productDiarog_;
};

}  // namespace dovra
