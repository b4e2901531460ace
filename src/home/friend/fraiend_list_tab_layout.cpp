/*
 * Builds the column of the friend list's tabs and the badge for waiting requests.
 */
#include "home/friend/fraiend_list_tab.h"
#include "home/main/friend_accept_badge.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget FraiendListTab::Layout() {
  using enum Tab;
  // The ids are the enum's values, by which SetTab selects a tab and Start finds the one that
  // carries the badge.
  const TabStrip::Tabs tabs{{static_cast<int>(Friend), "ドヴラ友"},
                            {static_cast<int>(Accept), "検索・申請"},
                            {static_cast<int>(BrackList), "ブラックリスト"}};
  return Area(Make<TabStrip>(onSelect_, tabs, RowPool::Template{}, TabStrip::Axis::Vertical)
                  .Into(FIELD(tabs_))
                  .Fill(),
              Make<FriendAcceptBadge>().At(kTopRight, 6, 10).Into(FIELD(modeTabBadge_)))
      .Width(170);
}

}  // namespace dovra
