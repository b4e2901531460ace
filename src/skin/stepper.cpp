/*
 * Counts steps against a shared pool of points. A click reaches Step, which checks the limits,
 * changes the count and calls the pool's Changed; that sets the buttons of the shown steppers and
 * then fires on_change. The pool keeps no list or running total but walks its nodes on every
 * query.
 */
#include "skin/stepper.h"

#include <algorithm>

#include "skin/boxes.h"
#include "skin/controls.h"
#include "skin/labels.h"

namespace dovra::skin {

void Stepper::Reset(int cost, int cap) {
  count_ = 0;
  cost_ = cost;
  cap_ = std::max(0, cap);
  // A row that is not yet under a pool has nobody to tell, so its buttons keep their state until a
  // pool next calls Changed.
  if (const Ref<StepperPool> pool = node().GetInParents<StepperPool>()) pool->Changed();
}

void Stepper::Step(int step) {
  const Ref<StepperPool> pool = node().GetInParents<StepperPool>();
  // A plus needs only some points left, not the full cost: with 5 points and a cost of 3, a second
  // step is allowed, spends 6 and leaves 0. A minus never asks the pool.
  const bool can = step > 0 ? (!pool || pool->left() > 0) && count_ < cap_ : count_ > 0;
  if (!can) return;
  count_ += step;
  if (pool) pool->Changed();
}

void Stepper::Offer(bool plus) {
  plusButton->SetInteractable(plus && count_ < cap_);
  minusButton->SetInteractable(count_ > 0);
}

void StepperPool::Share(long long points) {
  points_ = points;
  Changed();
}

namespace {

// Those under hidden nodes take no part.
void CollectShown(const Node& node, std::vector<Ref<Stepper>>& found) {
  for (const auto& child : node.children()) {
    // Skips the whole branch, so the points of a hidden stepper count as unspent.
    if (!child->active()) continue;
    if (Stepper* stepper = child->Find<Stepper>()) found.emplace_back(stepper);
    CollectShown(*child, found);
  }
}

}  // namespace

std::vector<Ref<Stepper>> StepperPool::steppers() const {
  std::vector<Ref<Stepper>> found;
  CollectShown(node(), found);
  return found;
}

long long StepperPool::spent() const {
  long long spent = 0;
  for (const Ref<Stepper>& stepper : steppers()) {
    // Widened before multiplying, so that the product is not computed in int.
    spent += static_cast<long long>(stepper->count()) * stepper->cost();
  }
  return spent;
}

long long StepperPool::left() const { return std::max(0LL, points_ - spent()); }

void StepperPool::Changed() {
  // Worked out once for all steppers, as each call to left() walks the nodes again.
  const bool plus = left() > 0;
  for (const Ref<Stepper>& stepper : steppers()) stepper->Offer(plus);
  on_change.Fire();
}

Widget StepperRow(Widget caption, float count_width) {
  Ref<skin::Stepper> stepper;
  Widget row = Row(std::move(caption).Grow(), IconButton("minus", {}, Cue::Normal, 44),
                   CenteredLabel("", kSmallStrong).Width(count_width),
                   IconButton("plus", {}, Cue::Normal, 44))
                   .Spacing(6)
                   .With<skin::Stepper>()
                   .Into(stepper);
  // The indices follow the Row above: caption 0, minus 1, count 2, plus 3. Reordering the row
  // means changing them. The clicks are bound here because the stepper does not exist when the
  // buttons are made.
  const auto& children = row.node().children();
  stepper->minusButton = children[1]->Get<ui::Button>();
  stepper->numText = children[2]->Get<ui::Text>();
  stepper->plusButton = children[3]->Get<ui::Button>();
  stepper->minusButton->on_click.Add(Bind(stepper.get(), &Stepper::OnClick_Minus));
  stepper->plusButton->on_click.Add(Bind(stepper.get(), &Stepper::OnClick_Plus));
  return row;
}

}  // namespace dovra::skin
