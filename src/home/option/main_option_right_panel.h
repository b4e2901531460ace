#pragma once

#include "home/option/option_right_panel_base.h"

namespace dovra {

class OptionPanel;

// The home screen's options: those of the base, the news, the help, the settings, the diary and the
// monster book.
class MainOptionRightPanel : public OptionRightPanelBase {
 public:
  Widget Layout();
  // The settings panel, for the screen to place over everything else.
  Widget SettingsPanel();

 private:
  static void OnClick_News();
  static void OnClick_Diary();
  static void OnClick_Collection();
  void OnClick_OpenHelp();
  void OnClick_OptionSetting();
  static Task OpenHelp();

  Ref<OptionPanel> optionPanel_;
};

}  // namespace dovra
