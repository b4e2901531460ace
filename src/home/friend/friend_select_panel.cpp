/*
 * Runs the modal friend list: SetView empties it and opens the panel, OpenComplete starts the
 * request, and the answer is stored before the first page is shown, because ViewRow reads the
 * stored list by index.
 */
#include "home/friend/friend_select_panel.h"

#include "data/requests/friend_data_manager.h"
#include "home/friend/friend_list_request.h"

namespace dovra {

void FriendSelectPanel::SetView() {
  // Emptied before opening, so that the friends of the last opening do not show while the new ones
  // load.
  friendDataList_.clear();
  list_.Clear();
  OpenPanel();
}

// The list is asked for once the panel stands open, and each opening asks again.
void FriendSelectPanel::OpenComplete() {
  SubPanelBase::OpenComplete();
  // An earlier request still waiting is stopped, so its late answer cannot replace the newer one.
  loading_.Stop();
  loading_ = StartTask(Load());
}

Task FriendSelectPanel::Load() {
  auto list = co_await RequestFriendList(ConstSetting::FriendListType::Friend);
  if (list) ResultFriendGetList(std::move(*list));
}

void FriendSelectPanel::ResultFriendGetList(Records<trn::FriendListData> list) {
  friendDataList_ = std::move(list);
  // The rows only wait for portraits to turn up in the cache; this preload is what puts them
  // there.
  StartTask(FriendDataManager::instance()->LoadImageChach(friendDataList_));
  list_.ShowFirstPage(static_cast<int>(friendDataList_.size()));
}

void FriendSelectPanel::ViewRow(FriendListItemBase& row, int index) {
  row.SetView(friendDataList_.at(static_cast<size_t>(index)));
}

}  // namespace dovra
