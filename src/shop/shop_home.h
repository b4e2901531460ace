#pragma once

#include "engine/component.h"
#include "util/tweener.h"

namespace dovra {

namespace ui {
class Button;
class Text;
}  // namespace ui

// The shop's first view: the clerk, who slides in, and what the player holds of each currency.
class ShopHome : public Component {
 public:
  // How far the clerk slides, and for how long.
  static constexpr float kSlideX = 32;
  static constexpr float kSlideSec = 0.5f;

  // `open_items` is the item shop's button, `open_gacha` the gacha's, `open_charge` the charge
  // button's.
  ShopHome(Action open_items, Action open_gacha, Action open_charge)
      : openItems_(std::move(open_items)),
        openGacha_(std::move(open_gacha)),
        openCharge_(std::move(open_charge)) {}
  Widget Layout();

  void View();
  void RemoveView();
  void UpdateMoneyFrame();

 private:
  void Awake() override;

  Action openItems_;
  Action openGacha_;
  Action openCharge_;
  Ref<Node> jackRan_;
  Ref<ui::Text> zecText_;
  Ref<ui::Text> velText_;
  Tweener::Slot slide_;
};

}  // namespace dovra
