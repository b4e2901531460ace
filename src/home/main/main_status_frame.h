#pragma once

#include "engine/component.h"

namespace dovra {

namespace ui {
class Image;
class Text;
}  // namespace ui

// The HUD's player frame: whose house this is. It follows the store's player records.
class MainStatusFrame : public Component {
 public:
  explicit MainStatusFrame(Action on_click) : onClick_(std::move(on_click)) {}
  Widget Layout();

  void SetView();

 private:
  void Awake() override;

  Action onClick_;
  Ref<ui::Image> faceIcon_;
  Ref<ui::Text> nameText_;
  Ref<ui::Text> knightHoodText_;
  Ref<ui::Text> lifeText_;
};

}  // namespace dovra
