#pragma once

#include "engine/component.h"

namespace dovra {

namespace ui {
class Text;
}

// The store's own sheet, over everything, for a purchase that waits for the player's answer. It
// shows whatever the store asks and keeps the pointer from the game meanwhile. The boot scene has
// the one there is.
class StoreSheetView : public Component {
 public:
  Widget Layout();

 private:
  void Update() override;
  void OnClick_Buy() { Answer(true); }
  void OnClick_Cancel() { Answer(false); }
  void Answer(bool pay);

  Ref<Node> sheet_;
  Ref<ui::Text> titleText_;
  Ref<ui::Text> priceText_;
};

}  // namespace dovra
