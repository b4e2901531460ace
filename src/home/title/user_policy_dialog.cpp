/*
 * Shows the terms dialog and reports the answer once it has closed; reading the terms leaves it
 * open.
 */
#include "home/title/user_policy_dialog.h"

#include "core/dialog/require_network.h"
#include "core/web_view_manager.h"
#include "net/protocol.h"

namespace dovra {

void UserPolicyDialog::ShowUserPolicyDialog(Callback<void(bool)> call_back) {
  callBack_ = std::move(call_back);
  OpenDialog();
}

void UserPolicyDialog::OnClick_UserPolicy() {
  if (RequireNetwork()) WebViewManager::OpenWebView(Protocol::UserPolicyAddress());
}

void UserPolicyDialog::Answer(bool accepted) {
  // Stored before closing, because CloseComplete hands result_ to the callback.
  result_ = accepted;
  CloseDialog();
}

void UserPolicyDialog::CloseComplete() {
  DialogBase::CloseComplete();
  callBack_(result_);
}

}  // namespace dovra
