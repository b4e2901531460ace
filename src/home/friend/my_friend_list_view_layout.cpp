/*
 * Builds the friend tab, with sort button and mode toggle above the rows and the pager, and loads
 * the three icons that OnClick_ToggleMode swaps.
 */
#include "home/friend/my_friend_list_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MyFriendListView::Layout() {
  friendListToggleSprite_ = IconSprite("friend");
  blackListToggleSprite_ = IconSprite("lock");
  removeFriendToggleSprite_ = IconSprite("trash");
  // Starts with the trash icon because the mode starts at Visit, from which the next press leads
  // to RemoveFriend; change the two together.
  Widget toggle = Pressable(Framed("button", Row(Icon("trash", 30).Into(FIELD(toggleButonImage_)),
                                                 CenteredLabel("切替", kOutlinedSmall))
                                                 .Spacing(4))
                                .Padding({12, 0, 14, 7})
                                .Height(46),
                            Bind(this, &MyFriendListView::OnClick_ToggleMode))
                      .Named("toggleButon");
  // The spacer pushes the buttons right and leaves the left free for the friend count laid over
  // it.
  return Column(Row(Spacer(), SortButton(), std::move(toggle)).Spacing(8),
                Rows("ドヴラ友はまだいません").Grow(), Pager())
      .Spacing(6);
}

}  // namespace dovra
