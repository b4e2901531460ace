#pragma once

#include "engine/component.h"

namespace dovra {

// The indicator of a running server exchange. It keeps the pointer from the screen while it shows.
// The boot scene has the one there is: world().Find<CommunicationLoading>().
class CommunicationLoading : public Component {
 public:
  Widget Layout();

  void SetCommunicationLoading(bool view);

 private:
  void Update() override;

  Ref<Node> spinner_;
};

}  // namespace dovra
