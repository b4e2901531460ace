#pragma once

#include "home/friend/sorted_friend_list.h"

namespace dovra {

// The blacklist tab: the players the player has put there, each of whom can be let off it, which
// makes them no friend again.
class BrackListView : public SortedFriendList {
 public:
  BrackListView() : SortedFriendList(ConstSetting::FriendListType::Brack) {}
  Widget Layout();

  // Asks for the list again, shown by login.
  void SetView() {
    ResetSort();
    LoadData();
  }
  void DeleteBrackList(std::shared_ptr<trn::FriendListData> f_data);

 private:
  void FillRow(FriendListItem& row, std::shared_ptr<trn::FriendListData> f_data) override;
  Task Release(std::shared_ptr<trn::FriendListData> f_data);
};

}  // namespace dovra
