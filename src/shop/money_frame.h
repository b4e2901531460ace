#pragma once

#include <string>

#include "data/player_money.h"
#include "engine/component.h"

namespace dovra {

namespace ui {
class Image;
class Text;
}  // namespace ui

// A currency's name and how much of it the player holds, which follows the store.
class MoneyFrame : public Component {
 public:
  Widget Layout();

  void SetView(std::string money_name, Currency currency);

 private:
  void Show();

  Ref<ui::Image> moneyIcon_;
  Ref<ui::Text> moneyTypeText_;
  Ref<ui::Text> moneyNumText_;
  Currency currency_ = Currency::Zec;
  bool isInit_ = false;
};

}  // namespace dovra
