#pragma once

#include "engine/ui/image.h"

namespace dovra {

// The background of a story, which starts black. Of changes that overlap, the last to end stays.
class VNBackGroundView : public Component {
 public:
  Widget Layout();

  Task ExchangeBG(Sprite sp, float sec);
  Task FillColorBG(Color color, float sec);
  Task HideBG(float sec);
  // Shows that at once, and nothing else.
  void Show(Sprite sp, Color color);

 private:
  Ref<ui::Image> mainSR_;
  Ref<ui::Image> nextSR_;  // over the main one, while a change runs
};

}  // namespace dovra
