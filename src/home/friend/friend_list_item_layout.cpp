/*
 * Builds the friend row with login icon and edit button, and loads the two frames that
 * SetEditButton chooses between.
 */
#include "home/friend/friend_list_item.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget FriendListItem::Layout() {
  editOkButtonSprite_ = FrameSprite("button_primary");
  editDeleteButtonSprite_ = FrameSprite("button");
  // One button fills two fields, its text for the caption and its image for the frame. The caption
  // stays empty until a mode is set.
  Widget edit = SmallButton("", Bind(this, &FriendListItem::OnClick_EditButton))
                    .Configure<ui::Text>([this](ui::Text& text) { editButtonText_ = text; })
                    .Into(FIELD(editButtonImage_))
                    .Named("editButton");
  return Card(Row(Portrait(), Details().Grow(), Picture(34, 34).Into(FIELD(loginIconImage_)),
                  std::move(edit))
                  .Spacing(10))
      .Padding({8, 4, 10, 4})
      .Height(84)
      .Named("friendRow");
}

}  // namespace dovra
