/*
 * Shows one player's record in a reusable row. SetView stores the record, writes the texts and
 * starts a task that brings the portrait later; ResetItem stops that task and empties the row for
 * its next use.
 */
#include "home/friend/friend_list_item_base.h"

#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/friend/player_face_icon.h"
#include "net/trn/player.h"
#include "platform/format.h"

namespace dovra {

void FriendListItemBase::Init() {
  // The flag is set before the reset, so a Start that comes after the first SetView returns here
  // instead of wiping the record just shown.
  if (std::exchange(isInit_, true)) return;
  ResetItem();
}

void FriendListItemBase::SetView(std::shared_ptr<trn::FriendListData> f_data) {
  Init();
  currentFriendData_ = std::move(f_data);
  ViewFriendData();
}

void FriendListItemBase::ViewFriendData() {
  const trn::FriendListData& data = *currentFriendData_;
  nameText_->SetText(data.name);
  knighthoodText_->SetText(trn::PlayerData::ChangeKnighthoodStr(data.knighthood, data.lv));
  idText_->SetText(Format("ID:{0}", data.id));
  SetInfo(false);
  node().SetActive(true);
  // A row shown again must not take the portrait of the one it showed before.
  portrait_.Stop();
  iconImage_->SetSprite({});
  iconImage_->SetColor(kClear);
  // The handle is kept so that the next record or a reset can stop the wait.
  portrait_ = StartTask(ViewFaceIcon(iconImage_, data.style_id));
}

void FriendListItemBase::SetInfo(bool press) {
  if (!currentFriendData_) return;
  const trn::FriendListData& data = *currentFriendData_;
  // The comment is shown literally, since this text field reads tags, as the size tags below show.
  infoText_->SetText(press ? EscapeTags(data.comment)
                           : Format("世代数<size=26>{0}</size> 魔ブ度<size=26>{1}</size>",
                                    data.trans_num, data.friendship));
}

void FriendListItemBase::ResetItem() {
  // Stopped before the icon is cleared, or a waiting task could still put a portrait on the free
  // row.
  portrait_.Stop();
  iconImage_->SetSprite({});
  iconImage_->SetColor(kClear);
  for (const Ref<ui::Text>& text : {knighthoodText_, nameText_, idText_, infoText_}) {
    text->SetText("");
  }
  currentFriendData_.reset();
}

}  // namespace dovra
