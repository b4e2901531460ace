#pragma once

#include <array>

#include "engine/pointer_handlers.h"
#include "home/friend/friend_list_item_base.h"
#include "home/main/login_icon_sprits.h"
#include "platform/date_time.h"

namespace dovra {

// A friend row with the last-login icon and one button, whose meaning the list gives it.
class FriendListItem : public FriendListItemBase, public PressHandler {
 public:
  enum class EditMode {
    Visit,
    FriendRemove,
    FriendApply,
    FriendCancelApply,
    FriendApproval,
    FriendCancelApproval,
    BrackListAdd,
    BrackListRemove,
  };
  static constexpr std::array<const char*, 8> DEF_EDITBUTTON_TEXT{"訪問", "削除", "申請", "取消",
                                                                  "承認", "拒否", "登録", "解除"};
  using CallBack = Callback<void(std::shared_ptr<trn::FriendListData>)>;

  Widget Layout();

  using FriendListItemBase::SetView;
  // `call_back` gets the row's record when the button is pressed.
  void SetView(std::shared_ptr<trn::FriendListData> f_data, EditMode f_mode, CallBack call_back);
  // Changes only the button and what it does.
  void SetEditButton(EditMode f_mode, CallBack call_back);
  void ResetItem() override;

  EditMode currentMode() const { return currentMode_; }
  // Game time since the friend's last login, as last shown.
  TimeSpan loginTimeSpan() const { return loginTimeSpan_; }

  // The picture for a last login that long ago; one in the future counts as just now.
  static const Sprite& LoginIcon(const LoginIconSprits& icons, TimeSpan since);

  void OnPointerDown(const PointerEvent&) override { SetInfo(true); }
  void OnPointerUp(const PointerEvent&) override { SetInfo(false); }

 private:
  void OnClick_EditButton();

  LoginIconSprits loginIconSprits_;
  Sprite editDeleteButtonSprite_;
  Sprite editOkButtonSprite_;
  Ref<ui::Image> loginIconImage_;
  Ref<ui::Image> editButtonImage_;
  Ref<ui::Text> editButtonText_;
  EditMode currentMode_ = EditMode::Visit;
  CallBack callBackAction_;
  TimeSpan loginTimeSpan_;
};

}  // namespace dovra
