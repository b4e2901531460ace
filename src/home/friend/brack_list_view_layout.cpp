/*
 * Builds the blacklist tab: the sort button above the rows and their pager.
 */
#include "home/friend/brack_list_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget BrackListView::Layout() {
  return Column(Row(Spacer(), SortButton()), Rows("ブラックリストは空です").Grow(), Pager())
      .Spacing(6);
}

}  // namespace dovra
