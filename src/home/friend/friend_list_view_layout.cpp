#include "home/friend/brack_list_view.h"
#include "home/friend/friend_list_view.h"
#include "home/friend/my_friend_list_view.h"
#include "home/friend/register/register_list_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget FriendListView::Layout() {
  // Each list keeps a row of its own buttons at its right, beside which the count stands at the
  // left, clear of the widest row.
  Widget count =
      Pill(
          Row(Icon("friend", 24), Label("0/0", kLightSmall).Into(FIELD(friendNumText_))).Spacing(6))
          .At(kTopLeft, 0, -9);
  // The applications' view goes beside the other two.
  Widget lists = Area(Make<MyFriendListView>(Bind(this, &FriendListView::SetFriendsNum))
                          .Into(FIELD(fraiendList_))
                          .Fill(),
                      Make<RegisterListView>(Bind(this, &FriendListView::SetFriendsNum))
                          .Into(FIELD(registerList_))
                          .Fill(),
                      Make<BrackListView>().Into(FIELD(brackList_)).Fill(), std::move(count));
  return Row(Make<FraiendListTab>(Bind(this, &FriendListView::OnClick_Tab))
                 .Into(FIELD(fraiendListTab_)),
             std::move(lists).Grow())
      .Across(Placing::Stretch)
      .Spacing(34);
}

}  // namespace dovra
