#pragma once

#include <string>

#include "util/tweener.h"

namespace dovra {

namespace ui {
class Text;
}

// The popup that says what a behaviour norm does, with the button that tilts it.
class PlayerParamDescription : public Component {
 public:
  static constexpr float ViewSec = 0.3f;
  // The close button, and how far inside the box's corner it stands.
  static constexpr float kCloseSize = 36;
  static constexpr float kCloseInset = 6;

  explicit PlayerParamDescription(Action on_change) : onChange_(std::move(on_change)) {}
  Widget Layout();

  // Shows it at that place of its parent, with the info box that far above or below, and fades
  // it in.
  void SetView(const std::string& name, const std::string& text, Vec2 position, float info_y);
  void OnClick_CloseButton();
  // At once, with no fade.
  void Hide();
  // Whether it offers to change the norm.
  void SetChangeable(bool changeable) { changeParamButton_->SetActive(changeable); }

 private:
  void Hidden() { node().SetActive(false); }

  Action onChange_;
  Ref<Node> dscriptionInfo_;
  Ref<ui::Text> paramNameText_;
  Ref<ui::Text> dscriptionText_;
  Ref<Node> changeParamButton_;
  Ref<Node> closeButton_;
  Tweener::Slot fade_;
};

}  // namespace dovra
