#pragma once

#include <vector>

#include "panels/sub_panel_base.h"

namespace dovra {

class DialogNumCounter;
namespace ui {
class Text;
}

// Chooses an amount of ZEC with nine digits, never above what the player holds.
class ZecSelectPanel : public SubPanelBase {
 public:
  static constexpr int DEF_NUM_DIGIT = 9;
  using CallBack = Callback<void(int)>;

  Widget Layout();

  // Opens on `def_num`, which is not held against the balance until a digit changes. The
  // callback gets the amount on confirmation; a close gives it nothing.
  void SetView(int def_num, CallBack call_back);
  int checkNum() const { return checkNum_; }

  void OnClick_SetZec();
  void OnClick_ClosePanel() { ClosePanel(); }

 private:
  void Init();
  // After any digit changes.
  void CheckNum();
  static void ShowDigits(int num, const std::vector<Ref<ui::Text>>& texts);
  void SetCounters(int num);

  std::vector<Ref<ui::Text>> numList_;
  std::vector<Ref<DialogNumCounter>> counterList_;
  int checkNum_ = 0;
  CallBack callBack_;
  bool isInit_ = false;
};

}  // namespace dovra
