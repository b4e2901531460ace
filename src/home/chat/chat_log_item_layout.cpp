/*
 * Builds one chat row and fills, through Into, the fields that SetView writes, so Layout has to
 * come first.
 */
#include "home/chat/chat_log_item.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ChatLogItem::Layout() {
  // Portrait and words are separate nodes, since SetView changes sides by their sibling order.
  Widget portrait = Stack(Picture(56, 56).Into(FIELD(iconImage_))).Into(FIELD(iconFrame_));
  Widget words =
      Column(Row(NameLabel(kSmallStrong).Into(FIELD(nameText_)).Grow(),
                 Label("", kFine).Into(FIELD(idText_)), Label("", kFine).Into(FIELD(timeText_)))
                 .Spacing(8),
             PlayerParagraph(kSmall).Into(FIELD(messageText_)))
          .Spacing(2)
          .Grow()
          .Into(FIELD(commentFrame_));
  return Card(Row(std::move(portrait), std::move(words)).Across(Placing::Start))
      .Into(FIELD(frameImage_))
      .Named("chatLogItem");
}

}  // namespace dovra
