/*
 * Builds the plain friend row, and the portrait and details parts that FriendListItem's layout
 * uses again.
 */
#include "home/friend/friend_list_item_base.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget FriendListItemBase::Portrait() {
  // The 56 picture is centred in a 64 frame, which leaves 4 on each side.
  return Framed("card", Area(Picture(56, 56).At(kCenter).Into(FIELD(iconImage_)))).Size(64, 64);
}

Widget FriendListItemBase::Details() {
  // Fixed heights keep the lines in place when a text is empty or the held comment replaces the
  // numbers.
  return Column(Row(Label("", kCaption).Grow().Into(FIELD(knighthoodText_)),
                    Label("", kFine, Align::End).Into(FIELD(idText_)))
                    .Spacing(6)
                    .Height(20),
                NameLabel(kSmallStrong).Into(FIELD(nameText_)).Height(24),
                // A comment may take two lines while the row is held.
                Label("", kFine)
                    .Configure<ui::Text>([](ui::Text& text) { text.EditStyle().wrap = true; })
                    .Into(FIELD(infoText_))
                    .Height(34))
      .Spacing(0);
}

// FriendListItem builds a card of its own, so a change of height or padding here does not reach
// its rows.
Widget FriendListItemBase::Layout() {
  return Card(Row(Portrait(), Details().Grow()).Spacing(10))
      .Padding({8, 4, 12, 4})
      .Height(84)
      .Named("friendRow");
}

}  // namespace dovra
