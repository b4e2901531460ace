#pragma once

#include <string>

#include "core/dialog/dialog_num_counter.h"

namespace dovra {

// Chooses a count from 0 to 99 with two digits, and shows what that count comes to.
class DialogNumSelector : public Component {
 public:
  Widget Layout();

  // `result_str` is a format with the count times `count` as {0} and times `rate` as {1}. The
  // digits stay as they are, unless they exceed `max_num`.
  void SetView(int max_num, int count, int rate, std::string info_str, std::string result_str);
  int SelectNum() const { return leftNumCounter_->Num() + rightNumCounter_->Num(); }

 private:
  void Init();
  void SetResultText();

  Ref<DialogNumCounter> leftNumCounter_;
  Ref<DialogNumCounter> rightNumCounter_;
  Ref<ui::Text> infoText_;
  Ref<ui::Text> resultText_;
  std::string result_format_;
  int maxNum_ = 0;
  int countRate_ = 1;
  int resultRate_ = 1;
};

}  // namespace dovra
