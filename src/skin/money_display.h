#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/signal.h"
#include "engine/ui/widget.h"

namespace dovra {

namespace ui {
class Text;
}

// An amount of one currency after its icon, on a dark capsule:
//
//   Make<MoneyDisplay>("zec").Into(FIELD(zecDisplay_))
//
// It follows what holds the amount, so that no screen sets it by hand after a change.
class MoneyDisplay : public Component {
 public:
  using Amount = std::function<int()>;

  // The icon's name in assets/packed/icons.
  explicit MoneyDisplay(std::string icon) : icon_(std::move(icon)) {}

  Widget Layout();

  // Shows what `amount` gives now, and again each time `changed` fires, until this display is gone.
  void Follow(Signal<>& changed, Amount amount);
  // Shows an amount that follows nothing.
  void SetAmount(int amount);

 private:
  void Show();

  std::string icon_;
  Amount amount_;
  Ref<ui::Text> amountText_;
};

}  // namespace dovra
