/*
 * Lays out the medal buttons of the home options and ties each to its handler.
 */
#include "home/option/main_option_right_panel.h"
#include "home/option/option_panel.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MainOptionRightPanel::Layout() {
  using Self = MainOptionRightPanel;
  return OptionSheet(
      Row(MedalButton("news", "お知らせ", &Self::OnClick_News).Named("newsButton"),
          MedalButton("info", "ヘルプ", Bind(this, &Self::OnClick_OpenHelp)).Named("helpButton"),
          MedalButton("settings", "設定", Bind(this, &Self::OnClick_OptionSetting))
              .Named("optionSettingButton"),
          MedalButton("edit", "日記", &Self::OnClick_Diary).Named("diaryButton"),
          MedalButton("monster_list", "図鑑", &Self::OnClick_Collection).Named("collectionButton"))
          .Spacing(14));
}

// Sets optionPanel_, which the settings button uses unchecked, so the screen must build this panel
// before that button can be pressed.
Widget MainOptionRightPanel::SettingsPanel() {
  return Make<OptionPanel>().Into(FIELD(optionPanel_));
}

}  // namespace dovra
