#include "home/post/post_list_item.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// The name and the message are the sender's words; the date line is ours, with its colour.
Widget PostListItem::Layout() {
  Widget heading = Row(NameLabel(kSmallStrong).Grow().Into(FIELD(nameText_)),
                       Pill(Label("", kLightSmall).Into(FIELD(dateText_))))
                       .Spacing(8);
  return Pressable(
             Card(Column(std::move(heading), NameLabel(kSmall).Into(FIELD(titleText_))).Spacing(2))
                 .Padding({14, 6, 12, 8}),
             {}, Cue::Select)
      .Height(70)
      .Named("postRow");
}

}  // namespace dovra
