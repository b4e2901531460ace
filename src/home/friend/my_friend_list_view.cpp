/*
 * Runs the friend tab, where one edit mode decides what the button of each row does. FillRow gives
 * mode and action to rows being filled, and the toggle gives them to rows already on show. Visits,
 * removals and blacklisting run as tasks that change something here only after the server call
 * succeeds: a visit reloads the main scene, the other two drop the record and refresh the count.
 */
#include "home/friend/my_friend_list_view.h"

#include "core/dialog/ask.h"
#include "core/scene_load_manager.h"
#include "data/requests/request.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "platform/format.h"
#include "room/room_scene.h"

namespace dovra {
namespace {

FriendDataManager& Friends() { return *FriendDataManager::instance(); }

}  // namespace

void MyFriendListView::SetView(bool auto_load) {
  if (!auto_load) return;
  // Reset before loading, since LoadData keeps whatever order is set.
  ResetSort();
  LoadData();
}

// Keep these cases in step with RowAction: a mode handled in only one of them would give a button
// whose caption and action differ.
FriendListItem::EditMode MyFriendListView::RowMode() const {
  switch (currentMode_) {
    case EditMode::RemoveFriend:
      return FriendListItem::EditMode::FriendRemove;
    case EditMode::AddBrackList:
      return FriendListItem::EditMode::BrackListAdd;
    default:
      return FriendListItem::EditMode::Visit;
  }
}

FriendListItem::CallBack MyFriendListView::RowAction() {
  switch (currentMode_) {
    case EditMode::RemoveFriend:
      return Bind(this, &MyFriendListView::RemoveFriend);
    case EditMode::AddBrackList:
      return Bind(this, &MyFriendListView::AddBrackListFriend);
    default:
      return Bind(this, &MyFriendListView::VisitFriend);
  }
}

void MyFriendListView::FillRow(FriendListItem& row, std::shared_ptr<trn::FriendListData> f_data) {
  row.SetView(std::move(f_data), RowMode(), RowAction());
}

// The toggle shows what its next press leads to.
void MyFriendListView::OnClick_ToggleMode() {
  // The cycle is Visit, RemoveFriend, AddBrackList and back to Visit. The enum lists them in
  // another order, so adding one to the value would not do the same.
  switch (currentMode_) {
    case EditMode::Visit:
      currentMode_ = EditMode::RemoveFriend;
      toggleButonImage_->SetSprite(blackListToggleSprite_);
      break;
    case EditMode::RemoveFriend:
      currentMode_ = EditMode::AddBrackList;
      toggleButonImage_->SetSprite(friendListToggleSprite_);
      break;
    case EditMode::AddBrackList:
      currentMode_ = EditMode::Visit;
      toggleButonImage_->SetSprite(removeFriendToggleSprite_);
      break;
  }
  // Only the button changes; a full SetView would clear each portrait and start its wait again.
  for (const Ref<FriendListItem>& row : rows()) row->SetEditButton(RowMode(), RowAction());
}

void MyFriendListView::VisitFriend(std::shared_ptr<trn::FriendListData> f_data) {
  // The id is all that a visit needs, so the record is not held while the request runs.
  StartAction(Visit(f_data->id));
}

Task MyFriendListView::Visit(int user_id) {
  if (!co_await Request([user_id](ViewStep step) {
        return Friends().Send_FriendSelect(user_id, std::move(step));
      })) {
    co_return;
  }
  ResultFriendSelect();
}

void MyFriendListView::ResultFriendSelect() {
  // Set before the reload is asked for, so that the scene comes up in friend mode. A failed
  // request never gets this far.
  RoomScene::PlayerMode = RoomScene::DataMode::Friend;
  SceneLoadManager::ReloadScene(SceneLoadManager::SceneNameMain);
}

void MyFriendListView::RemoveFriend(std::shared_ptr<trn::FriendListData> f_data) {
  StartAction(EndFriendship(std::move(f_data), /*brack_list=*/false));
}

void MyFriendListView::AddBrackListFriend(std::shared_ptr<trn::FriendListData> f_data) {
  StartAction(EndFriendship(std::move(f_data), /*brack_list=*/true));
}

// The record is held here rather than in a field, so that the answer takes out the very row that
// was asked about, whatever the list has done meanwhile.
Task MyFriendListView::EndFriendship(std::shared_ptr<trn::FriendListData> f_data, bool brack_list) {
  const char* question = brack_list ? "{0}をブラックリストに登録します。\n\nよろしいですか？"
                                    : "{0}をドヴラ友から削除します。\n\nよろしいですか？";
  // The name is escaped so that tags in it show as plain text. Any answer but OK ends the task
  // with nothing sent.
  if (!co_await AskOkNg(Format(question, EscapeTags(f_data->name)))) co_return;
  const int id = f_data->id;
  if (!co_await Request([id, brack_list](ViewStep step) {
        // Removing and blacklisting differ in question and request only; after either, the player
        // leaves this list.
        return brack_list ? Friends().Send_FriendBracklistSet(id, std::move(step))
                          : Friends().Send_FriendInsulation(id, std::move(step));
      })) {
    co_return;
  }
  ResultFriendInsulation(f_data);
}

void MyFriendListView::ResultFriendInsulation(const std::shared_ptr<trn::FriendListData>& f_data) {
  // Matched by the record that was asked about, not by a row index, which a reload or a new sort
  // could have shifted.
  RemoveFromList(f_data);
  friendsChanged_();
}

}  // namespace dovra
