/*
 * Keeps one digit between 0 and its limit, redraws it whenever it is set, and reports each press
 * to the owner through the callback.
 */
#include "core/dialog/dialog_num_counter.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace dovra {

void DialogNumCounter::InitCounter(int rate, Action action, int max_limit) {
  callBack_ = std::move(action);
  rateNum_ = rate;
  maxLimit_ = max_limit;
  Reset();
}

void DialogNumCounter::SetNum(int digit) {
  num_ = std::max(std::min(digit, maxLimit_), 0);
  numText_->SetText(std::to_string(num_));
}

void DialogNumCounter::Turn(int step) {
  SetNum(num_ + step);
  callBack_();
}

}  // namespace dovra
