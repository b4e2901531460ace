#pragma once

#include "core/dialog/dialog_base.h"

namespace dovra {

// Starts a mail to the game's support in the player's own mail program.
class SupportDialog : public DialogBase {
 public:
  Widget Layout();

  void ShowSupportDiarog() { OpenDialog(); }

 private:
  void OnClick_SendSupportMail();
  void OnClick_Close() { CloseDialog(); }
};

}  // namespace dovra
