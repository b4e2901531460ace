#pragma once

#include "engine/node.h"

namespace dovra {

// The nest panel's tab of room functions. home/ makes it, so app/ hands the panel the way to.
class FunctionViewBase : public Component {
 public:
  // The panel's tab strip and back button, which this tab hides and shows.
  virtual void SetPanelParts(Ref<Node> tab_group, Ref<Node> back_button) = 0;
  // Shows the list, built anew.
  virtual void SetView() = 0;
  // Back to the list, as it was.
  virtual void OnClick_BackFunctionInfo() = 0;
};

}  // namespace dovra
