/*
 * Checks what happens to components, tasks, callbacks and nodes when their owner is stopped,
 * hidden or unloaded. Two scenes, "a" and "b", each hold a probe, and both probes write into one
 * shared list, so the order of the notes is the order of events. Tests start coroutines on one
 * probe that wait for the other, remove one side and compare the notes. A step that must not
 * happen shows by its absence.
 */
#include <gmock/gmock.h>

#include "engine/scheduler.h"
#include "engine/signal.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// Writes down its hooks and the steps of its tasks.
class Probe : public Component {
 public:
  Probe(Notes* notes, std::string name) : notes_(notes), name_(std::move(name)) {}

  void Note(std::string what) { notes_->push_back(name_ + " " + what); }
  void Ping() { Note("ping"); }

  TaskOf<int> Work(float seconds) {
    // A shared_ptr runs its deleter even for a null pointer, so this notes the end of the
    // coroutine whether it finishes or is dropped halfway. It writes through this, so the probe
    // must still be in memory then.
    const std::shared_ptr<void> guard(nullptr, [this](void*) { Note("cleaned up"); });
    co_await Seconds(seconds);
    Note("worked");
    co_return 7;
  }
  Task Await(TaskOf<int> work) { Note("got " + std::to_string(co_await work)); }
  // Waiting for a handle gives true if that task ran to its end and false if it was stopped or
  // threw.
  Task Join(TaskHandle other) { Note(co_await other ? "saw it finish" : "saw it stop"); }
  Task Throw() {
    // Puts the throw into a later step, outside the call that starts the task.
    co_await NextFrame();
    throw std::runtime_error("broken");
  }
  Task DieAndJoin(TaskHandle other) {
    node().Destroy();
    co_await other;
  }

 private:
  // Not owned; the list must outlive the probe.
  Notes* notes_;
  std::string name_;
};

class HookProbe : public Probe {
  using Probe::Probe;
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class LifetimeTest : public EngineTest {
 protected:
  // The world belongs to the base class and would outlive notes_, while dying probes still write
  // there. Unloading the scenes here, with a step to let the removal finish, gets those notes
  // written in time.
  ~LifetimeTest() override {
    while (!world_.scenes().empty()) world_.UnloadScene(world_.scenes().back()->name());
    Step();
  }
  Ref<Probe> Scene(const std::string& name) {
    return Load(Widget().With<Probe>(&notes_, name), name).Get<Probe>();
  }
  Notes TakeNotes() { return std::exchange(notes_, {}); }

  Notes notes_;
  Ref<Probe> a_ = Scene("a");
  Ref<Probe> b_ = Scene("b");
};

TEST_F(LifetimeTest, AllWakeBeforeAnyStartsAndAHiddenNodeWaitsForItsActivation) {
  Ref<Node> hidden;
  Load(Widget()
           .With<HookProbe>(&notes_, "x")
           .Holding(Widget().With<HookProbe>(&notes_, "y"),
                    Widget().With<HookProbe>(&notes_, "z").Hidden().Into(hidden)));
  Step();
  // The hidden "z" has written nothing yet, not even that it awoke.
  EXPECT_THAT(TakeNotes(),
              ElementsAre("x awake", "x enable", "y awake", "y enable", "x start", "y start"));

  for (int i = 0; i < 2; ++i) {
    hidden->SetActive(true);
    Step();
    hidden->SetActive(false);
  }
  hidden->Destroy();
  // Awake and start come once although the node was shown twice. Since it is already hidden when
  // destroyed, no further disable precedes the destroy.
  EXPECT_THAT(TakeNotes(), ElementsAre("z awake", "z enable", "z start", "z disable", "z enable",
                                       "z disable", "z destroy"));
}

TEST_F(LifetimeTest, UnloadingEndsAWaitingTaskAndItsWaiterGoesOn) {
  b_->StartTask(b_->Join(a_->StartTask(a_->Await(a_->Work(1)))));
  world_.UnloadScene("a");
  EXPECT_FALSE(a_);
  EXPECT_THROW(a_->Ping(), std::logic_error);
  Run(2);
  // The waiter hears of the stop before the stopped coroutine is cleaned up. Neither "a worked"
  // nor "a got" appears, although the run outlasts the one second of work.
  EXPECT_THAT(notes_, ElementsAre("b saw it stop", "a cleaned up"));
  EXPECT_EQ(world_.scheduler().size(), 0u);
}

TEST_F(LifetimeTest, AMemberCoroutineRunByAnotherNeverResumesAfterItsObjectDied) {
  b_->StartTask(b_->Await(a_->Work(1)));
  b_->StartTask(a_->Await(b_->Work(1)));
  Task not_yet_started = a_->Throw();
  world_.UnloadScene("a");
  Run(2);
  b_->StartTask(std::move(not_yet_started));
  Run(1);
  // The task of b that waited for a's work goes on with 0, the default result. The one that ran
  // a's own coroutine ends with it and drops b's work unfinished. The coroutine created before the
  // unload never gets to throw.
  EXPECT_THAT(notes_, ElementsAre("a cleaned up", "b got 0", "b cleaned up"));
}

TEST_F(LifetimeTest, DeactivationEndsTasksButDisablingDoesNot) {
  a_->StartTask(a_->Await(a_->Work(0.5f)));
  b_->StartTask(b_->Await(b_->Work(0.5f)));
  a_->SetEnabled(false);
  b_->node().SetActive(false);
  // A task cannot be started on an inactive node; the handle comes back as not running.
  EXPECT_FALSE(b_->StartTask(b_->Throw()).running());
  b_->node().SetActive(true);
  // Half a second is over on the fifteenth step, so after fourteen the list holds only the cleanup
  // from the deactivation. Reactivating b did not revive its task.
  Step(14);
  EXPECT_THAT(TakeNotes(), ElementsAre("b cleaned up"));
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("a worked", "a cleaned up", "a got 7"));
}

Task StopSelf(Ref<Probe> probe, TaskHandle* self, bool unload) {
  co_await NextFrame();
  // A plain reference, because the Ref throws once its target is gone. It relies on the component
  // staying in memory until the running step is over.
  Probe& still_in_memory = *probe;
  unload ? world().UnloadScene("a") : self->Stop();
  // Stopping does not cut a running coroutine short: it goes on to its next co_await and is never
  // resumed from there.
  still_in_memory.Note("ran on");
  co_await NextFrame();
  still_in_memory.Note("resumed");
}

TEST_F(LifetimeTest, ATaskMayStopItselfOrUnloadItsOwnScene) {
  // Stopping comes first, as the second round unloads the scene that a_ lives in.
  for (const bool unload : {false, true}) {
    TaskHandle self;
    // The task gets the address of self before the handle is assigned; its initial NextFrame makes
    // sure that it reads the handle only afterwards.
    self = a_->StartTask(StopSelf(a_, &self, unload));
    Step(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("a ran on"));
  }
}

TEST_F(LifetimeTest, AnExceptionEndsOnlyItsTaskAndTheWaiterGoesOnInTheSameFrame) {
  TolerateExceptions();
  b_->StartTask(b_->Join(a_->StartTask(a_->Throw())));
  Step();
  // A single step covers both the throw and the waiter's note.
  EXPECT_THAT(notes_, ElementsAre("b saw it stop"));
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken")));
}

TaskOf<int> UnloadAndThrow(std::string scene) {
  world().UnloadScene(scene);
  throw std::runtime_error("broken " + scene);
  // Never reached, but without it the function would contain no coroutine keyword and would throw
  // straight at its caller.
  co_return 0;
}

TEST_F(LifetimeTest, AnExceptionIsLoggedEvenWhenItsCallerIsGone) {
  TolerateExceptions();
  // Here the coroutine that waits dies while the task's owner lives on; in the next line the owner
  // itself goes.
  b_->StartTask(a_->Await(UnloadAndThrow("a")));
  b_->StartTask(b_->Await(UnloadAndThrow("b")));
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken a"), HasSubstr("broken b")));
}

Task ThenRest(Task first, Ref<Probe> probe) {
  co_await first;
  co_await NextFrame();
  probe->Note("rested");
}

TEST_F(LifetimeTest, TheWaitOfADroppedCoroutineDoesNotHoldItsCaller) {
  const TaskHandle slow = b_->StartTask(b_->Await(b_->Work(100)));
  // The first part destroys a's node and then waits for a task of 100 seconds. As its owner is
  // dead it is dropped, and ThenRest goes on without that wait.
  b_->StartTask(ThenRest(a_->DieAndJoin(slow), b_));
  Step();
  EXPECT_THAT(notes_, ElementsAre("b rested"));
}

TEST_F(LifetimeTest, APendingCallbackOfADeadOwnerIsSkipped) {
  const Action method = Bind(a_.get(), &Probe::Ping);
  const Callback<int()> lambda = Bind(a_.get(), [] { return 1; });
  const Callback<int()> unowned = Unowned([] { return 2; });
  world_.UnloadScene("a");
  Step();
  method();
  EXPECT_THAT(notes_, IsEmpty());
  // A skipped callback still has to return something, which is the default value, 0.
  EXPECT_EQ(lambda(), 0);
  EXPECT_EQ(unowned(), 2);
}

TEST_F(LifetimeTest, ASignalFiresOverASnapshotWithOneEntryPerMethod) {
  Signal<> signal;
  // Runs first and removes a later listener. That one is still called in this round, because
  // firing goes over a snapshot, but not in the second. The listener of b is skipped at once,
  // since its owner is dead.
  signal.Add(Bind(a_.get(), [&] {
    signal.Remove(Bind(a_.get(), &Probe::Ping));
    world_.UnloadScene("b");
  }));
  // Binding the same method of the same object twice gives equal callbacks, so the second Add
  // leaves one entry, and Remove can find it with a fresh Bind.
  for (int i = 0; i < 2; ++i) signal.Add(Bind(a_.get(), &Probe::Ping));
  signal.Add(Bind(b_.get(), &Probe::Ping));
  signal.Fire();
  signal.Fire();
  EXPECT_THAT(notes_, ElementsAre("a ping"));
}

TEST_F(LifetimeTest, ADetachedNodeGoesWithItsSceneAndAMovedOneWithItsNewScene) {
  const Ref<Node> pooled = a_->node().AddChild("pooled");
  const Ref<Node> marker = a_->node().AddChild("marker");
  pooled->Detach();
  EXPECT_FALSE(pooled->parent());
  EXPECT_FALSE(pooled->active_in_hierarchy());
  marker->SetParent(b_->node());
  // Kept as a plain reference because the Ref is dead after the unload. Detaching took the node
  // out of the tree but not out of scene "a".
  Node& destroyed = *pooled;
  world_.UnloadScene("a");
  destroyed.SetParent(b_->node());
  // The one child is marker; giving a destroyed node a parent has no effect.
  EXPECT_EQ(b_->node().children().size(), 1u);
  EXPECT_FALSE(pooled);
  EXPECT_TRUE(marker->active_in_hierarchy());
}

}  // namespace
}  // namespace dovra
