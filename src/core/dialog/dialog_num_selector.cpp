/*
 * Joins a tens and a units counter into one count; each press comes back through SetResultText,
 * which limits the count and redraws the result.
 */
#include "core/dialog/dialog_num_selector.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "platform/format.h"

namespace dovra {

void DialogNumSelector::Init() {
  leftNumCounter_->InitCounter(10, Bind(this, &DialogNumSelector::SetResultText), 9);
  rightNumCounter_->InitCounter(1, Bind(this, &DialogNumSelector::SetResultText), 9);
}

void DialogNumSelector::SetView(int max_num, int count, int rate, std::string info_str,
                                std::string result_str) {
  maxNum_ = std::max(max_num, 0);
  countRate_ = count;
  resultRate_ = rate;
  infoText_->SetText(std::move(info_str));
  result_format_ = std::move(result_str);
  SetResultText();
}

void DialogNumSelector::SetResultText() {
  if (SelectNum() > maxNum_) {
    // With a limit of 25, a press from 20 to 30 ends at 2 and 5. SetNum does not run the callback,
    // so this cannot recurse.
    leftNumCounter_->SetNum(maxNum_ / 10);
    rightNumCounter_->SetNum(maxNum_ % 10);
  }
  const int64_t count = SelectNum();
  resultText_->SetText(Format(result_format_, count * countRate_, count * resultRate_));
}

}  // namespace dovra
