#pragma once

#include "engine/component.h"

namespace dovra {

namespace ui {
class Group;
}

// The indicator of a running server exchange. It keeps the pointer from the screen while it shows.
// The boot scene has the one there is: world().Find<CommunicationLoading>().
class CommunicationLoading : public Component {
 public:
  Widget Layout();

  void SetCommunicationLoading(bool view);

 private:
  void OnEnable() override;
  void Update() override;

  Ref<ui::Group> plate_;
  Ref<Node> spinner_;
  float seconds_shown_ = 0;
};

}  // namespace dovra
