#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/task.h"

namespace dovra {

namespace ui {
class Image;
}

// Standing pictures on a turn table that is seen from the front and a little above. The node's
// position is the table's centre.
class StyleCarousel : public Component {
 public:
  // Fires with the chosen index when a turn begins.
  Signal<int> on_turn;

  Widget Layout();

  void AddStyle(Sprite stand);
  int nowIndex() const { return nowIndex_; }
  // Turns unless a turn is running. An index past either end wraps round.
  TaskHandle TurnTo(int index);

 private:
  void Update() override;
  Task TurnStyle(int index);
  void SetStylePosition(float rotation, float lift);
  float eachRot() const;

  Ref<Node> turnTable_;
  Ref<Node> styleArea_;
  std::vector<Ref<ui::Image>> stylyList_;
  int nowIndex_ = 0;
  int nowRot_ = 0;
  TaskHandle turn_;
};

}  // namespace dovra
