/*
 * Hosts the three friend lists behind their tabs. A tab press goes through ShowList, which sets
 * the mode, the tab, the visible list and the badge together, and then the chosen list's own
 * SetView fills it. The friend count is separate: the lists call SetFriendsNum when it may have
 * changed.
 */
#include "home/friend/friend_list_view.h"

#include "data/dovra_data_manager.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "home/friend/brack_list_view.h"
#include "home/friend/my_friend_list_view.h"
#include "home/friend/register/register_list_view.h"
#include "home/main/friend_accept_badge.h"
#include "platform/format.h"

namespace dovra {

void FriendListView::Init() {
  // SetView may run before Start; without this guard the later Start would hide the list already
  // shown and put the count back to 0/0.
  if (std::exchange(isInit_, true)) return;
  friendNumText_->SetText("0/0");
  fraiendList_->node().SetActive(false);
  registerList_->node().SetActive(false);
  brackList_->node().SetActive(false);
}

void FriendListView::SetView(bool auto_load) {
  Init();
  if (auto_load) MyFriendView(true);
}

void FriendListView::OnClick_Tab(int tab) {
  switch (static_cast<FriendListMode>(tab)) {
    case FriendListMode::Accept:
      return OnClick_RegisterSearchView();
    case FriendListMode::BrackList:
      return OnClick_BrackListView();
    // The Friend tab lands here, and so does a number that matches no tab.
    default:
      return OnClick_MyFriendView();
  }
}

void FriendListView::ShowList(FriendListMode mode) {
  // Set mode, tab, lists and badge only through here, so that they cannot disagree.
  currentMode_ = mode;
  fraiendListTab_->SetTab(mode);
  fraiendList_->node().SetActive(mode == FriendListMode::Friend);
  registerList_->node().SetActive(mode == FriendListMode::Accept);
  brackList_->node().SetActive(mode == FriendListMode::BrackList);
  // Only the applications tab hides the badge of its own requests.
  modeTabBadge()->SetViewBadge(mode != FriendListMode::Accept);
}

void FriendListView::MyFriendView(bool auto_load) {
  ShowList(FriendListMode::Friend);
  // Both callers pass true, so pressing the friend tab again also reloads the list and resets its
  // sort.
  fraiendList_->SetView(auto_load);
}

void FriendListView::OnClick_RegisterSearchView() {
  ShowList(FriendListMode::Accept);
  registerList_->SetView();
}

void FriendListView::OnClick_BrackListView() {
  ShowList(FriendListMode::BrackList);
  brackList_->SetView();
}

void FriendListView::SetFriendsNum() {
  const auto player = DovraDataManager::instance()->GetPlayerData();
  // Without player data the old text stays. With 12 friends of at most 50 it reads "12/50".
  if (!player) return;
  friendNumText_->SetText(Format("{0}/{1}", player->friend_num, player->max_friends));
}

void FriendListView::ViewList(bool load_list_flg) {
  if (load_list_flg) {
    // Goes past MyFriendListView::SetView, which would reset the sort.
    fraiendList_->LoadData();
  } else {
    fraiendList_->ReViewList();
  }
}

}  // namespace dovra
