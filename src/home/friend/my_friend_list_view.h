#pragma once

#include "home/friend/sorted_friend_list.h"

namespace dovra {

// The friend tab: the player's friends, whose rows visit them, remove them or put them on the
// blacklist, as the edit toggle says.
class MyFriendListView : public SortedFriendList {
 public:
  enum class EditMode { Visit, AddBrackList, RemoveFriend };

  // `friends_changed` refreshes the friend count that the tab host shows.
  explicit MyFriendListView(Action friends_changed)
      : SortedFriendList(ConstSetting::FriendListType::Friend),
        friendsChanged_(std::move(friends_changed)) {}
  Widget Layout();

  // With `auto_load`, the list is asked for again and shown by login. The edit mode stays.
  void SetView(bool auto_load);
  using SortedFriendList::LoadData;
  using SortedFriendList::ReViewList;

  void OnClick_ToggleMode();
  void VisitFriend(std::shared_ptr<trn::FriendListData> f_data);
  void RemoveFriend(std::shared_ptr<trn::FriendListData> f_data);
  void AddBrackListFriend(std::shared_ptr<trn::FriendListData> f_data);

  EditMode currentMode() const { return currentMode_; }

 private:
  void FillRow(FriendListItem& row, std::shared_ptr<trn::FriendListData> f_data) override;
  void OnListLoaded() override { friendsChanged_(); }
  FriendListItem::EditMode RowMode() const;
  FriendListItem::CallBack RowAction();

  Task Visit(int user_id);
  static void ResultFriendSelect();
  Task EndFriendship(std::shared_ptr<trn::FriendListData> f_data, bool brack_list);
  void ResultFriendInsulation(const std::shared_ptr<trn::FriendListData>& f_data);

  Action friendsChanged_;
  Sprite friendListToggleSprite_;
  Sprite blackListToggleSprite_;
  Sprite removeFriendToggleSprite_;
  Ref<ui::Image> toggleButonImage_;
  EditMode currentMode_ = EditMode::Visit;
};

}  // namespace dovra
