#include "home/player_status/player_param_description.h"

#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "platform/format.h"

namespace dovra {

void PlayerParamDescription::SetView(const std::string& name, const std::string& text,
                                     Vec2 position, float info_y) {
  node().SetActive(true);
  node().SetAnchoredPosition(position);
  dscriptionInfo_->SetAnchoredPosition({dscriptionInfo_->anchored_position().x, info_y});
  // The box reaches up or down to its norm's button, so the close button keeps inside the box at
  // the other end, where it covers none of the button. A box without the change button is short
  // enough to keep it at the top.
  const bool at_bottom = info_y < 0 && changeParamButton_->active();
  const Vec2 corner = at_bottom ? kBottomRight : kTopRight;
  closeButton_->SetAnchors(corner, corner);
  closeButton_->SetPivot(corner);
  closeButton_->SetAnchoredPosition({-kCloseInset, at_bottom ? kCloseInset : -kCloseInset});
  paramNameText_->SetText(Format("■{0}", name));
  dscriptionText_->SetText(text);
  fade_.Play(Tweener::Serial(Tweener::Prop(node()).TwAlpha(0),
                             Tweener::Tween(node(), ViewSec, Ease::CubicEaseOut).TwAlpha(1)));
}

void PlayerParamDescription::OnClick_CloseButton() {
  fade_.Play(Tweener::Serial(Tweener::Tween(node(), ViewSec, Ease::CubicEaseOut).TwAlpha(0),
                             Tweener::Func(Bind(this, &PlayerParamDescription::Hidden))));
}

void PlayerParamDescription::Hide() {
  fade_.Play(Tweener::Prop(node()).TwAlpha(0));
  Hidden();
}

}  // namespace dovra
