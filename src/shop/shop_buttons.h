#pragma once

#include "panels/item/generic_sub_category_tab.h"
#include "util/simple_buttons.h"

namespace dovra {

// A currency button of the item shop. Its looks tell buying from selling.
class ShopMoneySelectButton : public SimpleSelectedButton {
 public:
  ShopMoneySelectButton();

  void SetSelect(bool flg) override;

 private:
  Sprite defaultSprite_, selectedSprite_, defaultSellSprite_, selectedSellSprite_;
  bool isInit_ = false;
};

// A sub-category tab of the item shop, whose selected look tells buying from selling.
class ShopSelectedTab : public GenericSubCategoryTab {
 public:
  void SetSelect(bool flg) override;

 private:
  Sprite selectedSprite_ = skin::FrameSprite("tab_selected");
  Sprite sellModeSelectedSprite_ = skin::FrameSprite("button_primary");
};

}  // namespace dovra
