/*
 * Adds the last-login icon and the action button to the row that the base class fills. The list
 * hands over mode and callback together, so that caption, frame and action agree, and a press
 * gives the row's record back to that callback.
 */
#include "home/friend/friend_list_item.h"

#include "core/global_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dovra {

// Tested from the longest span down, so the first match wins: 3 hours fails the day test and gets
// loginIconOneDaysAgo, 30 minutes gets loginIconOneHourAgo. A negative span falls through to the
// last line.
const Sprite& FriendListItem::LoginIcon(const LoginIconSprits& icons, TimeSpan since) {
  if (since.total_days() >= 1) return icons.loginIconOffline;
  if (since.total_hours() >= 1) return icons.loginIconOneDaysAgo;
  if (since.total_minutes() >= 5) return icons.loginIconOneHourAgo;
  if (since.total_minutes() >= 1) return icons.loginIconFiveMinutesAgo;
  return icons.loginIconOneMinutesAgo;
}

void FriendListItem::SetView(std::shared_ptr<trn::FriendListData> f_data, EditMode f_mode,
                             CallBack call_back) {
  // The base must store the record first, as the next line reads it back.
  FriendListItemBase::SetView(std::move(f_data));
  loginTimeSpan_ = GlobalData::NowTime() - CurrentFriendData()->LastDate();
  loginIconImage_->SetSprite(LoginIcon(loginIconSprits_, loginTimeSpan_));
  SetEditButton(f_mode, std::move(call_back));
}

void FriendListItem::SetEditButton(EditMode f_mode, CallBack call_back) {
  currentMode_ = f_mode;
  callBackAction_ = std::move(call_back);
  const auto mode = static_cast<size_t>(f_mode);
  // The order of EditMode matters: odd values such as FriendRemove (1) take the delete frame, even
  // ones such as FriendApply (2) the OK frame. The same number picks the caption, and at() throws
  // if a new mode has none.
  editButtonImage_->SetSprite(mode % 2 == 1 ? editDeleteButtonSprite_ : editOkButtonSprite_);
  editButtonText_->SetText(DEF_EDITBUTTON_TEXT.at(mode));
}

void FriendListItem::ResetItem() {
  FriendListItemBase::ResetItem();
  currentMode_ = EditMode::Visit;
  loginIconImage_->SetSprite(loginIconSprits_.loginIconOffline);
  editButtonImage_->SetSprite(editOkButtonSprite_);
  editButtonText_->SetText("");
  callBackAction_ = {};
}

// The list may release the row in its answer, so it gets its own hold on the record.
void FriendListItem::OnClick_EditButton() {
  if (callBackAction_ && CurrentFriendData()) callBackAction_(CurrentFriendData());
}

}  // namespace dovra
