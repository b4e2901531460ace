/*
 * Changes the background on two layers. An image or a colour fades in on the upper one, while
 * hiding fades out the lower; each change ends in Show, which leaves the result on the lower layer
 * and clears the upper for the next.
 */
#include "story/vn_back_ground_view.h"

#include "skin/kit.h"
#include "story/transition.h"

namespace dovra {

Widget VNBackGroundView::Layout() {
  return skin::Area(skin::Wash(kBlack).Into(FIELD(mainSR_)),
                    skin::Wash(kClear).Into(FIELD(nextSR_)));
}

Task VNBackGroundView::ExchangeBG(Sprite sp, float sec) {
  co_await Transition(sec, Bind(this, [this, sp](float done) {
                        // Set at every step, because an overlapping change that ends calls Show
                        // and empties this layer.
                        nextSR_->SetSprite(sp);
                        nextSR_->SetColor(kWhite.WithAlpha(done));
                      }));
  Show(sp, kWhite);
}

Task VNBackGroundView::FillColorBG(Color color, float sec) {
  // Taken from the present state, so that a fill during another change starts without a jump.
  const float main_alpha = mainSR_->color().a;
  const float next_alpha = nextSR_->color().a;
  nextSR_->SetSprite({});
  co_await Transition(sec, Bind(this, [=, this](float done) {
                        mainSR_->SetAlpha(main_alpha * (1 - done));
                        nextSR_->SetColor(color.WithAlpha(std::lerp(next_alpha, color.a, done)));
                      }));
  Show({}, color);
}

Task VNBackGroundView::HideBG(float sec) {
  const Color from = mainSR_->color();
  // Drops a half-shown upper layer, so that fading the main one is enough.
  Show(mainSR_->sprite(), from);
  co_await Transition(
      sec, Bind(this, [=, this](float done) { mainSR_->SetAlpha(from.a * (1 - done)); }));
  Show({}, kClear);
}

void VNBackGroundView::Show(Sprite sp, Color color) {
  mainSR_->SetSprite(std::move(sp));
  mainSR_->SetColor(color);
  nextSR_->SetSprite({});
  nextSR_->SetColor(kClear);
}

}  // namespace dovra
