#pragma once

#include "home/friend/fraiend_list_tab.h"

namespace dovra {

class BrackListView;
class FriendAcceptBadge;
class MyFriendListView;
class RegisterListView;
namespace ui {
class Text;
}

// The friend-list mode of the friend panel: the friend count and three lists under a column of
// tabs, the friends, the search and applications, and the blacklist.
class FriendListView : public Component {
 public:
  using FriendListMode = FraiendListTab::Tab;

  Widget Layout();

  // With `auto_load`, shows the friend tab with its list loaded afresh; otherwise changes nothing.
  void SetView(bool auto_load);
  void OnClick_MyFriendView() { MyFriendView(true); }
  void OnClick_RegisterSearchView();
  void OnClick_BrackListView();
  // The player's friends out of the most they may have; for every list that changes them.
  void SetFriendsNum();
  // Loads the friend list again in the order chosen, or shows its first page again.
  void ViewList(bool load_list_flg);

  // The badge of waiting requests on the applications tab.
  const Ref<FriendAcceptBadge>& modeTabBadge() const { return fraiendListTab_->modeTabBadge(); }
  FriendListMode currentMode() const { return currentMode_; }
  const Ref<MyFriendListView>& fraiendList() const { return fraiendList_; }
  const Ref<BrackListView>& brackList() const { return brackList_; }

 private:
  void Start() override { Init(); }
  void Init();
  void MyFriendView(bool auto_load);
  void OnClick_Tab(int tab);
  // Shows the list of that tab and hides the others.
  void ShowList(FriendListMode mode);

  Ref<FraiendListTab> fraiendListTab_;
  Ref<MyFriendListView> fraiendList_;
  Ref<RegisterListView> registerList_;
  Ref<BrackListView> brackList_;
  Ref<ui::Text> friendNumText_;
  FriendListMode currentMode_ = FriendListMode::Friend;
  bool isInit_ = false;
};

}  // namespace dovra
