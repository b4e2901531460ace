#pragma once

#include "engine/component.h"

namespace dovra {

namespace ui {
class Text;
}

// One digit of a number, with its up and down buttons.
class DialogNumCounter : public Component {
 public:
  Widget Layout();

  // `rate` is the digit's weight. `action` runs after every press, even one that changed nothing.
  void InitCounter(int rate, Action action, int max_limit);
  // The digit times its weight.
  int Num() const { return rateNum_ * num_; }
  // Takes a digit, not a weighted value, and clamps it.
  void SetNum(int digit);
  void Reset() { SetNum(0); }

  void OnClick_UpNum() { Turn(1); }
  void OnClick_DownNum() { Turn(-1); }

 private:
  void Turn(int step);

  Ref<ui::Text> numText_;
  Action callBack_;
  int rateNum_ = 1;
  int maxLimit_ = 9;
  int num_ = 0;
};

}  // namespace dovra
