/*
 * Builds the option sheet with its cache entry, and apart from it the button that opens the sheet.
 * OpenButton must have been placed before the panel is opened or closed, because both handlers use
 * the reference it stores.
 */
#include "home/title/title_option_right_panel.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget TitleOptionRightPanel::Layout() {
  return OptionSheet(MenuButton("trash", "キャッシュクリア",
                                Bind(this, &TitleOptionRightPanel::OnClick_ClearCache)));
}

Widget TitleOptionRightPanel::OpenButton() {
  return TileButton("settings", "オプション",
                    Bind(this, &TitleOptionRightPanel::OnClick_OpenOptionPanel))
      .Width(108)
      .Into(OpenOptionButton_, "openOptionButton");
}

}  // namespace dovra
