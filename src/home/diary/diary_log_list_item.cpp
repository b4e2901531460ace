/*
 * Shows one diary entry and, when it names a player, leads to that player's house. A tap starts
 * Visit, which sends the friend selection and reloads the main scene in friend mode only if the
 * request succeeds.
 */
#include "home/diary/diary_log_list_item.h"

#include "core/dialog/ask.h"
#include "core/scene_load_manager.h"
#include "data/requests/friend_data_manager.h"
#include "data/requests/request.h"
#include "net/trn/diary.h"
#include "platform/format.h"
#include "room/room_scene.h"

namespace dovra {

void DiaryLogListItem::SetView(std::shared_ptr<const trn::DiaryData> d_data) {
  diaryData_ = std::move(d_data);
  const trn::DiaryData& entry = *diaryData_;
  newTextObject_->SetActive(entry.new_flg);
  logText_->SetText(Format("{0} {1}", entry.title, entry.LogDate().ToString("HH:mm:ss")));
  infoIcon_->SetActive(entry.play_id > 0 || entry.uid > 0);
}

void DiaryLogListItem::ResetItem() {
  diaryData_ = nullptr;
  logText_->SetText("");
}

// Only an entry that names a player leads anywhere; one with a play alone keeps its icon.
void DiaryLogListItem::OnClick_ViewLog() {
  if (diaryData_ && diaryData_->uid > 0) StartAction(Visit(diaryData_->uid));
}

// The id is taken by value, so the visit still goes to the right player if the row is reset or
// refilled during the wait.
Task DiaryLogListItem::Visit(int uid) {
  if (co_await Request([uid](ViewStep step) {
        return FriendDataManager::instance()->Send_FriendSelect(uid, std::move(step));
      })) {
    ResultFriendSelect();
  }
}

void DiaryLogListItem::ResultFriendSelect() {
  // Set before the reload, so that the mode is already in place when the scene starts again.
  RoomScene::PlayerMode = RoomScene::DataMode::Friend;
  SceneLoadManager::ReloadScene(SceneLoadManager::SceneNameMain);
}

}  // namespace dovra
