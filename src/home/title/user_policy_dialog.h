#pragma once

#include "core/dialog/dialog_base.h"

namespace dovra {

// Asks the player to accept the terms of use, before the device is registered.
class UserPolicyDialog : public DialogBase {
 public:
  Widget Layout();

  // `call_back` learns whether they were accepted, once the dialog has closed.
  void ShowUserPolicyDialog(Callback<void(bool)> call_back);

 private:
  void CloseComplete() override;
  void OnClick_UserPolicy();
  void OnClick_Accept() { Answer(true); }
  void OnClick_Close() { Answer(false); }
  void Answer(bool accepted);

  Callback<void(bool)> callBack_;
  bool result_ = false;
};

}  // namespace dovra
