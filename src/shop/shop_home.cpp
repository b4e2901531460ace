/*
 * Slides the clerk in and out, and writes the player's amounts into two texts, on each View and on
 * each change of the money record.
 */
#include "shop/shop_home.h"

#include "data/dovra_data_manager.h"
#include "engine/ui/text.h"
#include "platform/format.h"

namespace dovra {

void ShopHome::Awake() {
  DovraDataManager::instance()
      ->Changed(DovraDataManager::Record::Money)
      .Add(Bind(this, &ShopHome::UpdateMoneyFrame));
  jackRan_->SetActive(false);
}

void ShopHome::View() {
  using namespace Tweener;
  // Prop sets the start, 32 aside and transparent, from which the tween runs. RemoveView plays on
  // the same slot.
  slide_.Play(Serial(Prop(jackRan_).TwAnchorX(kSlideX).TwAlpha(0),
                     Tween(jackRan_, kSlideSec, Ease::CircularEaseOut).TwAnchorX(0).TwAlpha(1)));
  UpdateMoneyFrame();
}

void ShopHome::RemoveView() {
  using namespace Tweener;
  slide_.Play(
      Serial(Prop(jackRan_).TwAnchorX(0),
             Tween(jackRan_, kSlideSec, Ease::CircularEaseOut).TwAnchorX(kSlideX).TwAlpha(0)));
}

void ShopHome::UpdateMoneyFrame() {
  const trn::Money& money = DovraDataManager::instance()->MoneyData();
  // Each text holds two amounts, one per line: 1200 and 50 give "1,200" over "50".
  velText_->SetText(Format("{0:#,0}\n{1:#,0}", money.vel, money.vel_free));
  zecText_->SetText(Format("{0:#,0}\n{1:#,0}", money.zec, money.maou_point));
}

}  // namespace dovra
