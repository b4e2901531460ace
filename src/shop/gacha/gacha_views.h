#pragma once

#include <vector>

#include "engine/component.h"
#include "net/trn/gacha.h"

namespace dovra {

namespace ui {
class Button;
class Text;
}  // namespace ui

// A play button: how many draws, what they cost, and whether the player holds enough.
class GachaStartButton : public Component {
 public:
  explicit GachaStartButton(Action on_click) : onClick_(std::move(on_click)) {}
  Widget Layout();

  // Shows the button for that way to play.
  void SetView(const trn::GachaPlayData& play);

  bool isCanPlay() const { return isCanPlay_; }
  const trn::GachaPlayData& CurrentPlayData() const { return currentPlayData_; }

 private:
  Action onClick_;
  Ref<ui::Text> titleText_;
  Ref<ui::Text> itemText_;
  trn::GachaPlayData currentPlayData_;
  bool isCanPlay_ = false;
};

// The player's VEL and, for a ticket gacha, the tickets that it takes.
class GachaMoneyFrame : public Component {
 public:
  Widget Layout();

  void SetView(ConstSetting::GachaPlayType play_type, const std::vector<trn::GachaPlayData>& plays);
  // The VEL only, after a purchase.
  void ChargeVelReview();

 private:
  void Awake() override;

  Ref<ui::Text> velNumText_;
  Ref<ui::Text> itemsNameText_;
  Ref<ui::Text> itemsNumText_;
};

// The number of a stack item that the player holds.
int HeldStackItems(int mst_item_id);

}  // namespace dovra
