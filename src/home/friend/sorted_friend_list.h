#pragma once

#include <optional>

#include "core/const_setting.h"
#include "data/requests/friend_data_manager.h"
#include "home/friend/friend_list_item.h"
#include "panels/list/paged_list.h"

namespace dovra {

// What the friend, blacklist and applications tabs share: a list of other players from the server,
// 9 a page, in the order that its sort button cycles through.
class SortedFriendList : public Component {
 public:
  static constexpr int DEF_PAGE_ARRENGE_NUM = 9;
  using SortMode = FriendDataManager::SortMode;

  void OnClick_SortList();

  // The players as last received, in the order shown.
  const Records<trn::FriendListData>& friendDataList() const { return friendDataList_; }
  SortMode currentSortMode() const { return currentSortMode_; }
  std::vector<Ref<FriendListItem>> rows() const { return list_.rows(); }

  // The answer to the list's call: shows the players from the first page, by the current order.
  void ResultFriendGetList(Records<trn::FriendListData> list);

 protected:
  explicit SortedFriendList(ConstSetting::FriendListType type) : type_(type) {}
  // For a view that asks for its lists itself and hands them to ResultFriendGetList.
  SortedFriendList() = default;

  Widget SortButton();
  Widget Rows(std::string empty_note);
  Widget Pager() { return list_.Pager(); }

  // Forgets the list and asks for it again, to be shown from its first page in the current order.
  void LoadData();
  // Forgets the list and its rows.
  void Clear();
  // Back to the order by login, for the next list.
  void ResetSort();
  // Shows the first page again, without a call.
  void ReViewList();
  // Takes the player out, staying on the page or going to the last one that is left.
  void RemoveFromList(const std::shared_ptr<trn::FriendListData>& f_data);

  // Shows a player in a row of the current page.
  virtual void FillRow(FriendListItem& row, std::shared_ptr<trn::FriendListData> f_data) = 0;
  // After a new list has arrived, before it is shown.
  virtual void OnListLoaded() {}

 private:
  Task Load();
  void SortOnViewList();
  void ViewRow(FriendListItem& row, int index);

  std::optional<ConstSetting::FriendListType> type_;
  PagedList<FriendListItem> list_{DEF_PAGE_ARRENGE_NUM};
  Ref<ui::Text> sortButtonText_;
  Records<trn::FriendListData> friendDataList_;
  SortMode currentSortMode_ = SortMode::Login;
  bool loaded_ = false;
  TaskHandle loading_;
};

}  // namespace dovra
