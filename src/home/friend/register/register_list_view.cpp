/*
 * Runs the tabs for finding, withdrawing and answering friend applications. A choice of tab sets
 * the mode, resets the controls and starts a list request, whose reply goes through
 * ResultFriendGetList to OnListLoaded and on to the rows. A row's button leads through OnClick_Row
 * to an edit or a visit, which share editFriendData_ as a lock. The mode has to be set before
 * ShowControls and before the reply arrives, since the controls, the count and the row buttons are
 * all read from it.
 */
#include "home/friend/register/register_list_view.h"

#include <charconv>
#include <cstdint>

#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/dialog/failure_texts.h"
#include "core/scene_load_manager.h"
#include "engine/text/rich_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "home/friend/register/register_list_tab.h"
#include "home/main/friend_accept_badge.h"
#include "net/response/social.h"
#include "platform/format.h"
#include "room/room_scene.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using ListMode = RegisterListView::ListMode;
using RowMode = FriendListItem::EditMode;

FriendDataManager& Friends() { return *FriendDataManager::instance(); }

}  // namespace

// Trims blanks, drops one plus and parses the rest: " +42 " gives 42. In "+-5" the plus stays, so
// that the parse fails and gives 0 instead of -5.
int RegisterListView::SearchUserId(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // A plus is as much a number's sign as a minus, but from_chars takes only the minus.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t id = 0;
  // from_chars stops at the first character that is no digit, so "12a" gives no error but leaves
  // end before the a; the comparison with the end of the text turns it into 0. An empty text and
  // 2147483648, one above the range, both set an error and give 0 too.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  return error == std::errc{} && end == text.data() + text.size() ? id : 0;
}

void RegisterListView::SetView() {
  // A change of tab does not clear, so the old rows stay up until the new list comes. Here they go
  // at once, and with loaded_ unset the sort button does nothing until the reply.
  Clear();
  OnClick_SearchTab();
}

void RegisterListView::OnClick_Tab(int mode) {
  switch (static_cast<ListMode>(mode)) {
    case ListMode::Search:
      return OnClick_SearchTab();
    case ListMode::Apply:
      return OnClick_ApplyTab();
    case ListMode::Approval:
      return OnClick_ApprovalTab();
  }
}

void RegisterListView::OnClick_SearchTab() {
  // Each search, also one from the search button, returns to applying, to agree with the toggle
  // that ShowControls unselects.
  currentEditMode_ = EditMode::Apply;
  currentListMode_ = ListMode::Search;
  ShowControls();
  // Read before the request starts, so later typing does not change it. A text that does not parse
  // is still sent, as 0.
  const int user_id = SearchUserId(searchIDText_->text());
  StartTask(
      LoadList([user_id](ViewStep step) { return Friends().Send_FriendSearch(user_id, step); }));
}

void RegisterListView::OnClick_ApplyTab() {
  currentListMode_ = ListMode::Apply;
  ShowControls();
  StartTask(LoadList([](ViewStep step) {
    return Friends().Send_FriendGetList(ConstSetting::FriendListType::Apply, step);
  }));
}

void RegisterListView::OnClick_ApprovalTab() {
  currentListMode_ = ListMode::Approval;
  // Reset together with the toggle: a leftover Reject would put refusing buttons under a toggle
  // that reads as accepting.
  currentApprovalMode_ = ApprovalMode::Accept;
  ShowControls();
  StartTask(LoadList([](ViewStep step) {
    return Friends().Send_FriendGetList(ConstSetting::FriendListType::Approval, step);
  }));
}

// Each tab shows its own controls, its toggle unselected, and its count at 0 until the list comes.
void RegisterListView::ShowControls() {
  registerListTab_->SetTab(currentListMode_);
  const bool search = currentListMode_ == ListMode::Search;
  applyTogleButton_->node().SetActive(search);
  applyTogleButton_->SetSelect(false);
  applyTogleButton_->SetButtonText("申請モード");
  approvalTogleButton_->node().SetActive(currentListMode_ == ListMode::Approval);
  approvalTogleButton_->SetSelect(false);
  approvalTogleButton_->SetButtonText("承認モード");
  searchBox_->SetActive(search);
  // The search box and the count lie in the same place of the layout, so just one of them may be
  // active.
  RequestLimit_->SetActive(!search);
  ViewRequestCount(0);
}

Task RegisterListView::LoadList(Sender send) {
  // The number is taken before the wait. If the player opens one tab as request 1 and another as
  // request 2, the first reply finds asked at 1 and listRequests_ at 2 and is dropped.
  const int asked = ++listRequests_;
  Reply reply = co_await Request(std::move(send));
  // A list of a tab that the player has left since would get the wrong buttons.
  if (!reply || asked != listRequests_) co_return;
  const auto data = reply.response->GetResObject<response::FriendGetListData>();
  // A reply without a list is told as a failure and leaves the rows on screen as they were.
  if (!data || !data->friend_list_data) co_return ShowErrorWhenFree(kDataFailed);
  ResultFriendGetList(*data->friend_list_data);
}

// Each list comes by login, whatever order the last one had.
void RegisterListView::OnListLoaded() {
  // ResultFriendGetList calls this after storing the list and before sorting it, so the order set
  // here is the one that the sort uses.
  ResetSort();
  ViewRequestCount(friendDataList().size());
}

void RegisterListView::ViewRequestCount(size_t count) {
  if (currentListMode_ == ListMode::Approval) {
    RequestLimitText_->SetText(Format("承認待ち {0}", count));
  } else if (currentListMode_ == ListMode::Apply) {
    RequestLimitText_->SetText(Format("申請数 {0}/10", count));
  }
}

FriendListItem::EditMode RegisterListView::RowMode() const {
  switch (currentListMode_) {
    case ListMode::Search:
      return currentEditMode_ == EditMode::Apply ? RowMode::FriendApply : RowMode::Visit;
    case ListMode::Apply:
      return RowMode::FriendCancelApply;
    case ListMode::Approval:
      return currentApprovalMode_ == ApprovalMode::Accept ? RowMode::FriendApproval
                                                          : RowMode::FriendCancelApproval;
  }
  // Reached only by a value outside the enum; every named mode has returned above.
  return RowMode::Visit;
}

// A row does what its button says, also while it stays from another tab whose list did not come.
void RegisterListView::OnClick_Row(FriendListItem::EditMode mode, FriendData f_data) {
  // A second tap while an edit waits for its question or its reply would ask twice.
  if (!f_data || editFriendData_) return;
  switch (mode) {
    case RowMode::FriendApply:
      return ApplyFriend(std::move(f_data));
    case RowMode::Visit:
      return VisitFriend(std::move(f_data));
    case RowMode::FriendCancelApply:
      return ApplyCancelFriend(std::move(f_data));
    case RowMode::FriendApproval:
      return ApprovalAcceptFriend(std::move(f_data));
    case RowMode::FriendCancelApproval:
      return ApprovalRejectFriend(std::move(f_data));
    default:
      return;
  }
}

void RegisterListView::FillRow(FriendListItem& row, FriendData f_data) {
  // The mode is read now and bound into the click, so the button's face and its action agree even
  // if the tab changes later.
  row.SetView(std::move(f_data), RowMode(), Bind(this, &RegisterListView::OnClick_Row, RowMode()));
}

void RegisterListView::SetEditButtons() {
  for (const Ref<FriendListItem>& row : rows()) {
    row->SetEditButton(RowMode(), Bind(this, &RegisterListView::OnClick_Row, RowMode()));
  }
}

void RegisterListView::OnClick_VisitToggle() {
  currentEditMode_ = currentEditMode_ == EditMode::Apply ? EditMode::Visit : EditMode::Apply;
  const bool visit = currentEditMode_ == EditMode::Visit;
  applyTogleButton_->SetSelect(visit);
  applyTogleButton_->SetButtonText(visit ? "訪問モード" : "申請モード");
  // The rows bound their mode when they were drawn. Without this they would go on applying under a
  // toggle that says visit.
  SetEditButtons();
}

void RegisterListView::OnClick_ApprovalToggle() {
  currentApprovalMode_ =
      currentApprovalMode_ == ApprovalMode::Accept ? ApprovalMode::Reject : ApprovalMode::Accept;
  const bool reject = currentApprovalMode_ == ApprovalMode::Reject;
  approvalTogleButton_->SetSelect(reject);
  approvalTogleButton_->SetButtonText(reject ? "拒否モード" : "承認モード");
  SetEditButtons();
}

void RegisterListView::ApplyFriend(FriendData f_data) {
  // Copied out first: the arguments of the call below are evaluated in no fixed order, so reading
  // the id beside the std::move could find f_data already empty.
  const int id = f_data->id;
  StartAction(EditFriend(std::move(f_data), "", [id](ViewStep step) {
    return Friends().Send_FriendApply(id, true, step);
  }));
}

void RegisterListView::ApplyCancelFriend(FriendData f_data) {
  const int id = f_data->id;
  // Withdrawing is the same call as applying, with false for true.
  StartAction(
      EditFriend(std::move(f_data), "{0}へのドヴラ友申請を解除します。\n\nよろしいですか？",
                 [id](ViewStep step) { return Friends().Send_FriendApply(id, false, step); }));
}

void RegisterListView::ApprovalAcceptFriend(FriendData f_data) {
  const int id = f_data->id;
  StartAction(
      EditFriend(std::move(f_data), "{0}からのドヴラ友申請を承諾します。\n\nよろしいですか？",
                 [id](ViewStep step) { return Friends().Send_FriendAccept(id, true, step); }));
}

void RegisterListView::ApprovalRejectFriend(FriendData f_data) {
  const int id = f_data->id;
  // Refusing differs from accepting only in the question and the flag.
  StartAction(
      EditFriend(std::move(f_data), "{0}からのドヴラ友申請を拒否します。\n\nよろしいですか？",
                 [id](ViewStep step) { return Friends().Send_FriendAccept(id, false, step); }));
}

// The edit names the player that it acts on, so that its result removes that row and no other.
Task RegisterListView::EditFriend(FriendData f_data, std::string question, Sender send) {
  // Held through the question and the request, so that OnClick_Row turns other taps away. A
  // declined question and a failed request both run on to the reset at the end; an early co_return
  // in between would leave the rows' buttons dead.
  editFriendData_ = f_data;
  // The tab as it was at the tap, since the player may change it during the waits.
  const ListMode mode = currentListMode_;
  // The name is escaped so that tags in it are shown as text and not read as markup.
  if (question.empty() || co_await AskOkNg(Format(question, EscapeTags(f_data->name)))) {
    if (co_await Request(std::move(send))) ResultFriendEdit(mode);
  }
  editFriendData_.reset();
}

// Must run while editFriendData_ is still set, which EditFriend sees to by clearing it afterwards.
// The friend count and the badge are refreshed whichever tab is open, because the change concerns
// more than this list.
void RegisterListView::ResultFriendEdit(ListMode mode) {
  // The list of another tab does not hold the row.
  if (mode == currentListMode_) RemoveFromList(editFriendData_);
  setFriendsNum_();
  ViewRequestCount(friendDataList().size());
  FriendAcceptBadge::SetAllBadge();
}

void RegisterListView::VisitFriend(FriendData f_data) { StartAction(Visit(std::move(f_data))); }

// A house reached by the search is a stranger's, even when its owner is a friend: the care
// commands belong to visits from the friend list.
Task RegisterListView::Visit(FriendData f_data) {
  // The same lock as in EditFriend, so a visit and an edit cannot be started from the rows side by
  // side.
  editFriendData_ = f_data;
  const int id = f_data->id;
  if (co_await Request([id](ViewStep step) { return Friends().Send_FriendSelect(id, step); })) {
    // Set before the reload, so that the scene loaded next finds it; being static, it outlives
    // this view.
    RoomScene::PlayerMode = RoomScene::DataMode::Other;
    SceneLoadManager::ReloadScene(SceneLoadManager::SceneNameMain);
  }
  editFriendData_.reset();
}

}  // namespace dovra
