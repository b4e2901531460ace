#include "home/player_status/player_param_description.h"

#include "engine/ui/text.h"
#include "platform/format.h"

namespace dovra {

void PlayerParamDescription::SetView(const std::string& name, const std::string& text,
                                     Vec2 position, float info_y) {
  node().SetActive(true);
  node().SetAnchoredPosition(position);
  dscriptionInfo_->SetAnchoredPosition({dscriptionInfo_->anchored_position().x, info_y});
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
