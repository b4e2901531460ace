#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/component.h"

namespace dovra {

namespace ui {
class Image;
class Text;
}  // namespace ui

// The top of the HUD: whose house this is and, at home, the purse and the house's capacity.
class MainStatusFrame : public Component {
 public:
  Widget Layout();

  void SetView();

 private:
  // The figures change with all sorts of replies, so they follow the store by themselves.
  void LateUpdate() override;

  Ref<ui::Image> faceIcon_;
  Ref<ui::Text> nameText_;
  Ref<ui::Text> knightHoodText_;
  Ref<ui::Text> lifeText_;
  Ref<Node> purse_;
  Ref<ui::Text> zecText_;
  Ref<ui::Text> velText_;
  Ref<ui::Text> maouPointText_;
  Ref<ui::Text> capacityText_;
  std::optional<std::array<int64_t, 5>> shown_figures_;
};

}  // namespace dovra
