#pragma once

#include "home/friend/friend_list_item_base.h"
#include "panels/list/paged_list.h"
#include "panels/sub_panel_base.h"

namespace dovra {

// A modal list of the player's friends, 20 a page, in the order that the server gives them. Its
// rows offer nothing to choose; a screen that wants to show the friends opens it with SetView.
class FriendSelectPanel : public SubPanelBase {
 public:
  static constexpr int DEF_PAGE_ARRENGE_NUM = 20;

  Widget Layout();

  void SetView();
  void OnClick_ClosePanel() { ClosePanel(); }

  const Records<trn::FriendListData>& friendDataList() const { return friendDataList_; }
  std::vector<Ref<FriendListItemBase>> rows() const { return list_.rows(); }

 protected:
  void OpenComplete() override;

 private:
  Task Load();
  void ResultFriendGetList(Records<trn::FriendListData> list);
  void ViewRow(FriendListItemBase& row, int index);

  PagedList<FriendListItemBase> list_{DEF_PAGE_ARRENGE_NUM};
  Records<trn::FriendListData> friendDataList_;
  TaskHandle loading_;
};

}  // namespace dovra
