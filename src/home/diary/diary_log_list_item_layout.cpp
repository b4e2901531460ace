#include "home/diary/diary_log_list_item.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// The line may hold another player's name, so its tags are shown as they are.
Widget DiaryLogListItem::Layout() {
  using Self = DiaryLogListItem;
  return Pressable(Card(Row(Icon("new", 30).Into(FIELD(newTextObject_)),
                            NameLabel(kSmall).Grow().Into(FIELD(logText_)),
                            Icon("friend", 30).Into(FIELD(infoIcon_)))
                            .Spacing(8))
                       .Padding({12, 4, 12, 4}),
                   Bind(this, &Self::OnClick_ViewLog))
      .Height(48)
      .Named("diaryRow");
}

}  // namespace dovra
