#pragma once

#include "core/dialog/dialog_base.h"
#include "engine/ui/text.h"

namespace dovra {

// Starts a mail to the game's support in the player's own mail program. Whether one took the link
// cannot be known, so the address is shown too, for a mail written by hand.
class SupportDialog : public DialogBase {
 public:
  Widget Layout();

  void ShowSupportDiarog();

 private:
  void OnClick_SendSupportMail();
  void OnClick_Close() { CloseDialog(); }

  Ref<ui::Text> addressText_;
};

}  // namespace dovra
