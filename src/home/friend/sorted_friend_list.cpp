/*
 * Keeps a list of players with its order and its pages. A list comes from Load or from a derived
 * view, is stored, announced through OnListLoaded, sorted and shown from the first page. Rows are
 * filled by index into the stored list, so the pages are given the new size whenever it changes.
 * loaded_ tells an empty answer from one that has not come.
 */
#include "home/friend/sorted_friend_list.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "home/friend/friend_list_request.h"

namespace dovra {

void SortedFriendList::LoadData() {
  Clear();
  loading_ = StartTask(Load());
}

void SortedFriendList::Clear() {
  // Stopped first, or a late reply to LoadData would fill the list again after it was cleared.
  loading_.Stop();
  friendDataList_.clear();
  loaded_ = false;
  list_.Clear();
}

// The label shows the order at once, while the list loads.
void SortedFriendList::ResetSort() {
  currentSortMode_ = SortMode::Login;
  sortButtonText_->SetText(FriendDataManager::SortModeString[0]);
}

Task SortedFriendList::Load() {
  // Only for views built with a type; with the default constructor type_ is empty and must not be
  // read.
  auto list = co_await RequestFriendList(*type_);
  if (list) ResultFriendGetList(std::move(*list));
}

void SortedFriendList::ResultFriendGetList(Records<trn::FriendListData> list) {
  friendDataList_ = std::move(list);
  loaded_ = true;
  StartTask(FriendDataManager::instance()->LoadImageChach(friendDataList_));
  OnListLoaded();
  SortOnViewList();
}

void SortedFriendList::ReViewList() {
  if (loaded_) list_.ShowFirstPage(static_cast<int>(friendDataList_.size()));
}

void SortedFriendList::OnClick_SortList() {
  if (!loaded_ || friendDataList_.empty()) return;
  // The labels set the length of the cycle, and the last order wraps to 0.
  const int next = (static_cast<int>(currentSortMode_) + 1) %
                   static_cast<int>(FriendDataManager::SortModeString.size());
  currentSortMode_ = static_cast<SortMode>(next);
  SortOnViewList();
}

void SortedFriendList::SortOnViewList() {
  FriendDataManager::SortFriendList(friendDataList_, currentSortMode_, *sortButtonText_);
  list_.ShowFirstPage(static_cast<int>(friendDataList_.size()));
}

void SortedFriendList::RemoveFromList(const std::shared_ptr<trn::FriendListData>& f_data) {
  // Compares pointers, not ids: an object from an earlier list removes nothing.
  std::erase(friendDataList_, f_data);
  list_.ShowSamePage(static_cast<int>(friendDataList_.size()));
}

void SortedFriendList::ViewRow(FriendListItem& row, int index) {
  FillRow(row, friendDataList_.at(static_cast<size_t>(index)));
}

}  // namespace dovra
