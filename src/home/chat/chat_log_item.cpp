#include "home/chat/chat_log_item.h"

#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/chat/chat_view.h"
#include "home/friend/player_face_icon.h"
#include "net/trn/social.h"
#include "platform/format.h"

namespace dovra {

void ChatLogItem::SetView(std::shared_ptr<trn::ChatLogData> c_data) {
  frameImage_->SetSprite(chatView_->GetBGSprite(c_data->my_flg));
  // The row lays its two parts out in sibling order: the player's own words stand first.
  (c_data->my_flg ? iconFrame_ : commentFrame_)->SetSiblingIndex(1);
  nameText_->SetText(c_data->name);
  idText_->SetText(Format("ID:{0}", c_data->user_id));
  messageText_->SetText(c_data->text);
  timeText_->SetText(c_data->CreatedTime().ToString("HH:mm:ss"));
  iconImage_->SetSprite({});
  iconImage_->SetColor(kClear);
  node().SetActive(true);
  StartTask(ViewFaceIcon(iconImage_, c_data->style_id));
}

}  // namespace dovra
