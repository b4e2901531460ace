/*
 * Builds the sort button, whose text is kept in sortButtonText_ so that ResetSort and sorting can
 * change it, and the rows, which ViewRow fills by index.
 */
#include "home/friend/sorted_friend_list.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget SortedFriendList::SortButton() {
  return SmallButton(FriendDataManager::SortModeString[0],
                     Bind(this, &SortedFriendList::OnClick_SortList))
      .Configure<ui::Text>([this](ui::Text& text) { sortButtonText_ = text; })
      .Width(150)
      .Named("sortButton");
}

Widget SortedFriendList::Rows(std::string empty_note) {
  return list_.Rows(
      {.empty_note = std::move(empty_note), .fill = Bind(this, &SortedFriendList::ViewRow)});
}

}  // namespace dovra
