#pragma once

#include "core/dialog/dialog_base.h"
#include "engine/callback.h"

namespace dovra {

// Asks the player's age bracket, which sets how much may be bought in a month.
class ProductDiarog : public DialogBase {
 public:
  Widget Layout();

  // `call_back` gets the bracket chosen, or 0 when the dialog was closed without one.
  void SetView(Callback<void(int)> call_back);

  void OnClick_SelectUnder15() { Answer(1); }
  void OnClick_SelectRange16to19() { Answer(2); }
  void OnClick_SelectUnlimited() { Answer(3); }
  void OnClick_CloseDialog() { Answer(0); }

 private:
  void Answer(int age_type);
  void CloseComplete() override;

  Callback<void(int)> callBack_;
  int resID_ = 0;
};

}  // namespace dovra
