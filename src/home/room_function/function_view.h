#pragma once

#include "engine/ui/widget.h"

namespace dovra {

// The nest panel's tab of room functions: their list, one function's detail, and its boosts.
class FunctionView : public Component {
 public:
  Widget Layout();

  // The panel's tab strip and back button, which this tab hides and shows.
  void SetPanelParts(Ref<Node> tab_group, Ref<Node> back_button);
  void SetView();
  void OnClick_BackFunctionInfo();

 private:
  Ref<Node> tabGrupes_;
  Ref<Node> backButton_;
};

}  // namespace dovra
