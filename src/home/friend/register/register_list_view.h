#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/requests/request.h"
#include "home/friend/sorted_friend_list.h"

namespace dovra {

class RegisterListTab;
class SimpleTextButton;
namespace ui {
class InputField;
class Text;
}  // namespace ui

// The friend panel's tab for making friends: a search by ID, the applications that the player has
// sent, and those that wait for the player's answer. A found player is applied to at once, or
// visited; a sent application can be withdrawn, a received one accepted or refused, each after a
// question. Every change that the server takes removes the row.
class RegisterListView : public SortedFriendList {
 public:
  enum class EditMode { Apply, Visit };
  enum class ListMode { Search, Apply, Approval };
  enum class ApprovalMode { Accept, Reject };

  // `set_friends_num` refreshes the panel's friend count after a friendship has changed.
  explicit RegisterListView(Action set_friends_num) : setFriendsNum_(std::move(set_friends_num)) {}
  Widget Layout();

  // On each choice of this tab: a search with the ID in the field.
  void SetView();
  // Also the search button's.
  void OnClick_SearchTab();
  void OnClick_ApplyTab();
  void OnClick_ApprovalTab();
  void OnClick_VisitToggle();
  void OnClick_ApprovalToggle();

  // The ID that a search sends for the field's text: 0 for one that is no 32-bit number.
  static int SearchUserId(std::string_view text);

  ListMode currentListMode() const { return currentListMode_; }

 private:
  using FriendData = std::shared_ptr<trn::FriendListData>;

  void OnClick_Tab(int mode);
  void ShowControls();
  Task LoadList(Sender send);
  void OnListLoaded() override;
  // Nothing on the search tab.
  void ViewRequestCount(size_t count);
  void FillRow(FriendListItem& row, FriendData f_data) override;
  // The button of the rows on this tab in its present mode, and what it does.
  FriendListItem::EditMode RowMode() const;
  void OnClick_Row(FriendListItem::EditMode mode, FriendData f_data);
  void SetEditButtons();

  void ApplyFriend(FriendData f_data);
  void ApplyCancelFriend(FriendData f_data);
  void ApprovalAcceptFriend(FriendData f_data);
  void ApprovalRejectFriend(FriendData f_data);
  void VisitFriend(FriendData f_data);
  // Asks first unless the question is empty; {0} is the player's name.
  Task EditFriend(FriendData f_data, std::string question, Sender send);
  void ResultFriendEdit(ListMode mode);
  Task Visit(FriendData f_data);

  Action setFriendsNum_;
  Ref<RegisterListTab> registerListTab_;
  Ref<SimpleTextButton> applyTogleButton_;
  Ref<SimpleTextButton> approvalTogleButton_;
  Ref<Node> searchBox_;
  Ref<ui::InputField> searchIDText_;
  Ref<Node> RequestLimit_;
  Ref<ui::Text> RequestLimitText_;

  // The player of the edit under way; while there is one, the rows' buttons do nothing.
  FriendData editFriendData_;
  EditMode currentEditMode_ = EditMode::Apply;
  ListMode currentListMode_ = ListMode::Search;
  ApprovalMode currentApprovalMode_ = ApprovalMode::Accept;
  // Counts the lists asked for, so that only the last one asked is shown.
  int listRequests_ = 0;
};

}  // namespace dovra
