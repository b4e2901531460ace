#pragma once

#include <memory>
#include <vector>

#include "engine/task.h"

namespace dovra {

// One started task with the chain of coroutines that it is awaiting.
class Fiber {
 public:
  explicit Fiber(Task task);

  static Fiber& current();

  bool running() const { return state_ == State::Running; }
  bool finished() const { return state_ == State::Finished; }
  void Stop();

  void Enter(detail::TaskBase& inner) { chain_.push_back(&inner); }
  void SleepFor(float seconds);
  void SleepUntilEnded(std::shared_ptr<Fiber> other);
  void SleepUntilSettled(std::shared_ptr<const bool> settled);

  // Runs until the next wait, when the present one is over. True when it ran.
  bool RunIfDue();
  // Frees the coroutines that will never run again.
  void Sweep();

 private:
  enum class State { Running, Finished, Stopped };

  bool Due() const;
  void DropOrphans();
  void Step();

  Task root_;
  std::vector<detail::TaskBase*> chain_;  // outermost first
  State state_ = State::Running;
  bool on_stack_ = false;
  bool sleeping_ = false;
  long sleep_frame_ = 0;
  double wake_time_ = 0;
  std::shared_ptr<Fiber> awaited_;
  std::shared_ptr<const bool> settled_;
};

// Continues the started tasks, oldest first.
class Scheduler {
 public:
  // The caller runs the first step, once it has recorded the fiber.
  std::shared_ptr<Fiber> Add(Task task);
  void RunDueTasks();
  // Must run before destroyed components are freed, since frames may point into them.
  void Sweep();
  void StopAll();
  size_t size() const { return fibers_.size(); }

 private:
  std::vector<std::shared_ptr<Fiber>> fibers_;
};

}  // namespace dovra
