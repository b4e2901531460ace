#pragma once

#include "home/option/option_right_panel_base.h"

namespace dovra {

// The title's options: those of the base, and clearing the downloaded data.
class TitleOptionRightPanel : public OptionRightPanelBase {
 public:
  Widget Layout();
  // The button that opens the panel, for the title to place. It is hidden while the panel is open.
  Widget OpenButton();

  void OnClick_OpenOptionPanel() override;

 private:
  void CloseComplete() override;
  void OnClick_ClearCache();
  void ClearCache(bool ok);

  Ref<Node> OpenOptionButton_;
};

}  // namespace dovra
