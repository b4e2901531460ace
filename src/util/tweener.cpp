/*
 * Runs trees of animation steps as tasks on one long-lived component. Playing a list walks its
 * elements: a serial list awaits each in turn, while a parallel one starts a task for each and
 * then waits for them all. Nested lists go through the same path again. Steps are shared between
 * copies, and the handles of parallel tasks are kept in the step, so stopping through one copy
 * reaches what another has started.
 */
#include "util/tweener.h"

#include <variant>

#include "util/world_service.h"

namespace dovra::Tweener {
namespace {

struct List {
  bool serialMode;
  std::vector<ITweens> tweens;
  std::vector<TaskHandle> ParallelCoroutines;
};

}  // namespace

struct ITweens::Step {
  std::variant<TweenSetter, List, TweenWait, TweenFunc> kind;
};

// Runs all that is played. Its tasks take their steps by value, which keeps them alive.
class TweenerExecutor : public Component {
 public:
  // Made at the first play, and kept across screens.
  static TweenerExecutor& InitExecInstance() {
    return WorldService<TweenerExecutor>("TweenerExecutor");
  }

  static TaskHandle Play(Task task) { return InitExecInstance().StartTask(std::move(task)); }

  static void StartTween(const TweenSetter& setter) {
    // A missing target is reported here and no task is started.
    if (setter.CheckObject()) Play(TweenSetter::Run(setter));
  }
  // The present values are needed even without an interval, to fill the channels that have no aim.
  static void SetProp(const TweenSetter& setter) { setter.FixedProp(setter.SetStart()); }
  static void ListTween(const TweensList& list) { Play(TweenExec(list)); }

  static Task Exec(ITweens tweens) {
    if (const auto* setter = As<TweenSetter>(tweens)) return TweenSetter::Run(*setter);
    // A wait or a function by itself gives an empty task; those two only work as elements of a
    // list.
    return As<List>(tweens) ? RunList(std::move(tweens)) : Task();
  }

  static void StopListTween(const ITweens& tweens) {
    List* const list = As<List>(tweens);
    if (!list) return;
    for (const TaskHandle& task : std::exchange(list->ParallelCoroutines, {})) task.Stop();
    // Elements of a nested parallel list run as tasks of their own, so stopping the outer ones
    // would not end them.
    for (const ITweens& element : list->tweens) StopListTween(element);
  }

 private:
  template <class Kind>
  static Kind* As(const ITweens& tweens) {
    // A default-made step holds nothing and matches no kind.
    return tweens.step_ ? std::get_if<Kind>(&tweens.step_->kind) : nullptr;
  }

  static Task RunElement(ITweens element) {
    if (const auto* wait = As<TweenWait>(element)) {
      co_await Seconds(wait->waitTime);
    } else if (const auto* func = As<TweenFunc>(element)) {
      func->callBack();
      co_await NextFrame();
    } else {
      const auto* setter = As<TweenSetter>(element);
      // A setter whose target is gone is skipped at once, without the closing frame.
      if (setter && !setter->CheckObject()) co_return;
      co_await Exec(element);
    }
    co_await NextFrame();
  }

  static Task RunList(ITweens tweens) {
    // The reference stays valid because the parameter, kept by the task, shares ownership of the
    // step.
    List& list = *As<List>(tweens);
    // Drops finished handles, which would pile up in a list that is played again. Running ones
    // stay, so they can still be stopped.
    std::erase_if(list.ParallelCoroutines, [](const TaskHandle& task) { return !task.running(); });
    std::vector<TaskHandle> started;
    for (const ITweens& element : list.tweens) {
      if (list.serialMode) {
        co_await RunElement(element);
      } else {
        started.push_back(Play(RunElement(element)));
        list.ParallelCoroutines.push_back(started.back());
      }
    }
    // Waits on its own copies, since a stop empties the shared list meanwhile. The order does not
    // matter: elements of 0.2 and 0.5 seconds take about 0.5 together.
    for (; !started.empty(); started.pop_back()) co_await started.back();
    co_await NextFrame();
  }
};

ITweens::ITweens(TweenSetter setter) : step_(std::make_shared<Step>(std::move(setter))) {}
ITweens::ITweens(TweenWait wait) : step_(std::make_shared<Step>(wait)) {}
ITweens::ITweens(TweenFunc func) : step_(std::make_shared<Step>(std::move(func))) {}

TweensList::TweensList(bool serial, std::vector<ITweens> tweens) {
  step_ = std::make_shared<Step>(List{serial, std::move(tweens), {}});
}

void TweensList::TwPlay() const { TweenerExecutor::ListTween(*this); }

void TweenSetter::TwPlay() const {
  // With an interval the call returns while the animation runs. Without one the values are set and
  // the callbacks run before it returns.
  if (interval_) {
    TweenerExecutor::StartTween(*this);
  } else {
    TweenerExecutor::SetProp(*this);
  }
}

Task TweenExec(ITweens tweens) { return TweenerExecutor::Exec(std::move(tweens)); }

void StopTween(const ITweens& tweens) { TweenerExecutor::StopListTween(tweens); }

}  // namespace dovra::Tweener
