/*
 * Builds the modal window with the paged friend list, its pager and the close button, and binds
 * ViewRow as the function that fills each row.
 */
#include "home/friend/friend_select_panel.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget FriendSelectPanel::Layout() {
  // Two columns turn a full page of 20 into 10 lines. The window starts hidden and appears through
  // SetView.
  return Modal(
             Window("ドヴラ友", Column(list_
                                           .Rows({.columns = 2,
                                                  .empty_note = "ドヴラ友はまだいません",
                                                  .fill = Bind(this, &FriendSelectPanel::ViewRow)})
                                           .Height(400),
                                       list_.Pager())
                                    .Spacing(8)
                                    .Width(900))
                 .Holding(CloseButton(Bind(this, &FriendSelectPanel::OnClick_ClosePanel))
                              .Named("closeFriendSelect")))
      .Hidden();
}

}  // namespace dovra
