/*
 * Builds the widgets of a quest row and stores its texts and icon in the fields that SetView and
 * ResetItem write to, so both need Layout to have run.
 */
#include "activities/quest/quest_list_item.h"
#include "skin/kit.h"
#include "util/text_width_scroller.h"

namespace dovra {

using namespace skin;

Widget QuestListItem::Layout() {
  Widget heading = Column(Make<TextWidthScroller>(Label("", kSmallStrong).Into(FIELD(titleText_))),
                          Label("", kFine).Into(FIELD(limitText_)))
                       .Spacing(0);
  // The heading grows into the width that the icon and the status leave.
  return Pressable(
             Card(Row(std::move(heading).Grow(), Picture(38, 38).Into(FIELD(statusIconImage_)),
                      CenteredLabel("", kCaption).Width(58).Into(FIELD(statusText_)))
                      .Spacing(4))
                 .Padding({16, 4, 12, 7}),
             {}, Cue::Select)
      .Height(60)
      .Named("questRow");
}

}  // namespace dovra
