/*
 * Runs coroutine actions that ask the player something and go on with the answer. A component
 * starts a task, the task suspends at a co_await while its dialog is open, and the test answers
 * the dialog. The strings in steps then show how far the task got and what it received. The last
 * test awaits a Pending directly, without a dialog.
 */
#include <gmock/gmock.h>

#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "engine/pending.h"
#include "support/core_test.h"

namespace dovra {
namespace {

using testing::ElementsAre;

// An action that writes down what it lived through.
class Shopper : public Component {
 public:
  // Suspends twice: the answer is recorded once the question has closed, and "told" once the
  // message after it has closed too.
  Task Buy() {
    steps.push_back(co_await AskOkNg("買いますか？") ? "yes" : "no");
    co_await Tell("買いました。");
    steps.push_back("told");
  }
  Task Name() { steps.push_back(co_await AskText("名前", "", "ここに", 4)); }
  Task Count() { steps.push_back(std::to_string(co_await AskNumber("数", "", "{0}", 9, 1, 1))); }
  Task Spend(std::vector<Cost> costs) {
    steps.push_back(co_await ConfirmCost("購入", "買いますか？", std::move(costs)) ? "yes" : "no");
  }

  std::vector<std::string> steps;
};

class AskTest : public CoreTest {
 protected:
  Ref<Shopper> shopper_ = Spawn<Shopper>();
};

TEST_F(AskTest, WaitsForTheDialogToBeFreeAndGoesOnOnceItsOwnHasClosed) {
  // Another dialog is open first, so the question has to wait its turn instead of being dropped.
  DialogManager::ShowErrorDialog("先客");
  shopper_->StartTask(shopper_->Buy());
  Wait("先客");
  AnswerDialog();
  Wait("買いますか？");
  EXPECT_THAT(shopper_->steps, testing::IsEmpty());
  AnswerDialog("@dialogCancel");
  Wait("買いました。");
  EXPECT_THAT(shopper_->steps, ElementsAre("no"));
  AnswerDialog();
  EXPECT_THAT(shopper_->steps, ElementsAre("no", "told"));
}

TEST_F(AskTest, AnActionWhoseObjectIsGoneGoesNoFurther) {
  shopper_->StartTask(shopper_->Buy());
  Wait("買いますか？");
  // The task is suspended at its question here. The dialog stays and takes an answer, but nothing
  // may resume on the destroyed object.
  shopper_->Destroy();
  AnswerDialog();
  Run(1);
  EXPECT_FALSE(Shows("買いました。"));
  EXPECT_FALSE(DialogManager::isOpened());
}

TEST_F(AskTest, TextAndNumberAreEmptyOrZeroWhenClosed) {
  shopper_->StartTask(shopper_->Name());
  Wait("(最大4文字)");
  AnswerDialog("@dialogCancel");
  shopper_->StartTask(shopper_->Name());
  Tap("ここに");
  Type("プニ");
  AnswerDialog();
  // One press has raised the count to 1, yet closing with cancel gives 0. Two presses and OK give
  // 2.
  shopper_->StartTask(shopper_->Count());
  Tap("@unitsUp");
  AnswerDialog("@dialogCancel");
  shopper_->StartTask(shopper_->Count());
  Tap("@unitsUp");
  Tap("@unitsUp");
  AnswerDialog();
  EXPECT_THAT(shopper_->steps, ElementsAre("", "プニ", "0", "2"));
}

TEST_F(AskTest, ACostShowsItsAmountsBeforeAndAfter) {
  // The two numbers are the amounts before and after. An amount below zero is shown as it is and
  // does not stop the player from confirming.
  shopper_->StartTask(shopper_->Spend({{"vel", "VEL", 1200, 200}, {"", "魂", 1, -1}}));
  Wait("買いますか？");
  EXPECT_TRUE(Shows("VEL  1,200 → 200"));
  EXPECT_TRUE(Shows("魂  1 → -1"));
  AnswerDialog();
  // The next question has no costs of its own.
  shopper_->StartTask(shopper_->Spend({}));
  Wait("買いますか？");
  EXPECT_FALSE(Shows("1,200"));
  AnswerDialog("@dialogCancel");
  EXPECT_THAT(shopper_->steps, ElementsAre("yes", "no"));
}

// Refuse returns its condition and shows the text only when that is true. The second text waits
// until the first has been closed.
TEST_F(AskTest, RefusalsAreShownOneAfterTheOther) {
  EXPECT_FALSE(Refuse(false, "出ない"));
  EXPECT_TRUE(Refuse(true, "一つ目"));
  EXPECT_TRUE(Refuse(true, "二つ目"));
  Wait("一つ目");
  AnswerDialog();
  Wait("二つ目");
  AnswerDialog();
  EXPECT_FALSE(DialogManager::isOpened());
}

class Waiter : public Component {
 public:
  Task Await(Pending<int> pending) { result = co_await pending; }
  // Differs from both 7 and 0, so a task that has not yet resumed can be told from one that has.
  int result = -1;
};

TEST_F(AskTest, APendingResultGoesOnWhenSettledOrWhenItsSettlerIsGone) {
  const Ref<Waiter> waiter = Spawn<Waiter>();
  Pending<int> settled;
  auto settle = settled.Settler();
  // The waiter gets a copy of the pending, so copies must share one state for the settler to reach
  // it.
  waiter->StartTask(waiter->Await(settled));
  Step(3);
  EXPECT_EQ(waiter->result, -1);
  settle(7);
  // The first value wins; settling again changes nothing.
  settle(8);
  Step(1);
  EXPECT_EQ(waiter->result, 7);

  Pending<int> dropped;
  // The optional lets the test destroy the settler at a chosen moment. The waiter then resumes
  // with 0 instead of hanging for ever.
  std::optional<Pending<int>::Settle> lost = dropped.Settler();
  waiter->StartTask(waiter->Await(dropped));
  lost.reset();
  Step(1);
  EXPECT_EQ(waiter->result, 0);
}

}  // namespace
}  // namespace dovra
