/*
 * Steers the friend panel through the opening and closing hooks of SidePanelBase and swaps the
 * friend list and the chat inside it. An opening hides both views and switches the home button
 * off; OpenComplete then shows the list and switches the button on again. loadListFlg_ carries
 * word from OpenBefour to OpenComplete that this is a real opening, so the list is loaded once for
 * each.
 */
#include "home/friend/friend_left_panel.h"

#include "engine/node.h"
#include "home/chat/chat_view.h"
#include "home/friend/friend_list_view.h"
#include "home/main/friend_accept_badge.h"
#include "util/simple_buttons.h"

namespace dovra {

void FriendLeftPanel::Init() {
  currentMode_ = PanelMode::FriendList;
  loadListFlg_ = false;
  SidePanelBase::Init();
}

void FriendLeftPanel::OpenBefour() {
  friendTogleButton_->SetSelect(true);
  friendTogleButton_->SetButtonEnable(false);
  friendListView_->node().SetActive(false);
  chatView_->node().SetActive(false);
  // While the panel is open, the badge on its own tab stands in for the one on the home button;
  // CloseComplete brings that one back.
  togleButtonBadge_->SetViewBadge(false);
  modeTabBadge_->SetViewBadge(true);
  loadListFlg_ = true;
  SidePanelBase::OpenBefour();
}

// Also after a drag that snaps back, which shows the list as it was.
void FriendLeftPanel::OpenComplete() {
  SidePanelBase::OpenComplete();
  if (currentMode_ == PanelMode::Chat) return;
  ViewFriendList(loadListFlg_);
  friendTogleButton_->SetButtonEnable(true);
  // Spent after one use: a later OpenComplete without an OpenBefour passes false and keeps the tab
  // and rows as they were.
  loadListFlg_ = false;
}

void FriendLeftPanel::ViewFriendList(bool first_view) {
  if (first_view) currentMode_ = PanelMode::FriendList;
  fraiendListModeButton_->SetSelectEnable(true);
  chatModeButton_->SetSelectEnable(false);
  friendListView_->node().SetActive(true);
  chatView_->node().SetActive(false);
  friendListView_->SetView(first_view);
}

void FriendLeftPanel::OnClick_ViewFriendList() {
  currentMode_ = PanelMode::FriendList;
  ViewFriendList(false);
}

// The chat always opens on the all-players channel, read afresh.
void FriendLeftPanel::OnClick_ViewChat() {
  currentMode_ = PanelMode::Chat;
  fraiendListModeButton_->SetSelectEnable(false);
  chatModeButton_->SetSelectEnable(true);
  chatView_->SetView();
  friendListView_->node().SetActive(false);
  chatView_->node().SetActive(true);
}

void FriendLeftPanel::CloseBefour() {
  friendTogleButton_->SetButtonEnable(false);
  SidePanelBase::CloseBefour();
}

void FriendLeftPanel::CloseComplete() {
  SidePanelBase::CloseComplete();
  friendTogleButton_->SetSelect(false);
  friendTogleButton_->SetButtonEnable(true);
  togleButtonBadge_->SetViewBadge(true);
  // OpenComplete returns early in chat mode, so without this reset a panel closed on the chat
  // would next open with both views hidden.
  currentMode_ = PanelMode::FriendList;
}

}  // namespace dovra
