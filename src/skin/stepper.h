#pragma once

#include <climits>

#include "engine/signal.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

// An inline count with a minus and a plus button, and the pool of points that the steppers under
// one node share:
//
//   Column(StepperRow(Label("HP")).Into(FIELD(hpStepper_)), ...).With<StepperPool>().Into(pool_)
//   pool_->Share(status_point);   // each stepper: Reset(cost, cap)
//
// A plus is offered while the pool has points left and the stepper is below its cap, a minus
// while the stepper counts any. The owner writes the count's text when the pool tells it.
namespace dovra::skin {

class StepperPool;

class Stepper : public Component {
 public:
  int count() const { return count_; }
  int cost() const { return cost_; }
  // Back to 0, each step taking `cost` points of the pool, at most `cap` steps.
  void Reset(int cost, int cap = INT_MAX);
  void OnClick_Plus() { Step(+1); }
  void OnClick_Minus() { Step(-1); }

  // Bound by StepperRow().
  Ref<ui::Text> numText;
  Ref<ui::Button> plusButton;
  Ref<ui::Button> minusButton;

 private:
  friend class StepperPool;
  void Step(int step);
  void Offer(bool plus);

  int count_ = 0;
  int cost_ = 1;
  int cap_ = INT_MAX;
};

// On a node over the steppers; rows added or shown later take part too.
class StepperPool : public Component {
 public:
  // The points to share; the steppers keep their counts. Tells the change.
  void Share(long long points);
  long long spent() const;
  // Never below 0: the last step may take the pool past what it had.
  long long left() const;
  // The active steppers under the pool's node, from the top.
  std::vector<Ref<Stepper>> steppers() const;
  // After every step and share, once the buttons are set.
  Signal<> on_change;

 private:
  friend class Stepper;
  void Changed();

  long long points_ = 0;
};

// The caption, then minus, the count's text and plus, with the Stepper on the root.
Widget StepperRow(Widget caption, float count_width = 120);

}  // namespace dovra::skin
