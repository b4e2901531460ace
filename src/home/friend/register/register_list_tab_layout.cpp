/*
 * Builds the strip of the three tabs, 46 high, with an arrow icon that starts hidden. A tab's id
 * is the integer value of its ListMode, and RegisterListView::OnClick_Tab casts that id back when
 * the player chooses a tab.
 */
#include "home/friend/register/register_list_tab.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget RegisterListTab::Layout() {
  using enum ListMode;
  // The ids come from the enum, not from the places in this table.
  const TabStrip::Tabs tabs{{static_cast<int>(Search), "ID検索"},
                            {static_cast<int>(Apply), "申請中"},
                            {static_cast<int>(Approval), "承認待ち"}};
  return Area(Make<TabStrip>(onSelect_, tabs).Into(FIELD(tabs_)).Fill(), Icon("arrow_down", 22)
                                                                             .At(kBottomLeft, 0, -4)
                                                                             .Pivot(kBottom)
                                                                             .Hidden()
                                                                             .Named("arrow")
                                                                             .Into(FIELD(arrow_)))
      .Height(46);
}

}  // namespace dovra
