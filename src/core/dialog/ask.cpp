/*
 * Wraps the callback dialogs of DialogManager as coroutines. Each question or message waits until
 * the general dialog is free, shows it with the settler of a local Pending as its callback, and
 * then awaits that Pending for the answer. The shorter forms only fill in a title or an empty cost
 * list and pass the rest on.
 */
#include "core/dialog/ask.h"

#include "core/dialog/dialog_manager.h"
#include "engine/pending.h"

namespace dovra {
namespace {

// The check comes before the first wait, so a free dialog costs no frame.
Task WaitUntilFree() {
  while (DialogManager::isOpened()) co_await NextFrame();
}

// A message dialog's end, for the settler of a Pending<bool>.
auto OnClose(Pending<bool>& closed) {
  // The message dialog reports no value, so true stands only for "closed", and TellTitled ignores
  // it.
  return Unowned([settle = closed.Settler()] { settle(true); });
}

}  // namespace

TaskHandle StartAction(Task action) {
  return DialogManager::instance()->StartTask(std::move(action));
}

TaskOf<bool> AskOkNg(std::string mes) { return AskOkNg("確認", std::move(mes)); }

TaskOf<bool> AskOkNg(std::string title, std::string mes) {
  return ConfirmCost(std::move(title), std::move(mes), {});
}

TaskOf<bool> ConfirmCost(std::string title, std::string mes, std::vector<Cost> costs) {
  co_await WaitUntilFree();
  // Lives in the coroutine's frame, so it is still there when the player answers many frames
  // later.
  Pending<bool> answer;
  DialogManager::ShowOkNgDialog(std::move(title), std::move(mes), std::move(costs),
                                Unowned(answer.Settler()));
  co_return co_await answer;
}

Task Tell(std::string mes) { return TellTitled("確認", std::move(mes)); }

Task TellError(std::string mes) { return TellTitled("エラー", std::move(mes)); }

Task TellTitled(std::string title, std::string mes) {
  co_await WaitUntilFree();
  Pending<bool> closed;
  DialogManager::ShowTitleMessageDialog(std::move(title), std::move(mes), OnClose(closed));
  co_await closed;
}

Task UntilNoDialogs() {
  if (!DialogManager::isAnyOpened()) co_return;
  // An action opens its next dialog within a frame of the last one's closing, so once one was open
  // the news waits a little longer, for the end of the action.
  constexpr int kQuietFrames = 3;
  // Counts quiet frames in a row: closed, closed, open gives 1, 2, 0, and the count starts over.
  // Only three together end the wait.
  for (int quiet = 0; quiet < kQuietFrames;) {
    co_await NextFrame();
    quiet = DialogManager::isAnyOpened() ? 0 : quiet + 1;
  }
}

TaskOf<std::string> AskText(std::string title, std::string info, std::string placeholder,
                            int max_num) {
  co_await WaitUntilFree();
  Pending<std::string> text;
  DialogManager::ShowInputDialog(std::move(title), std::move(info), std::move(placeholder), max_num,
                                 Unowned(text.Settler()));
  co_return co_await text;
}

TaskOf<int> AskNumber(std::string title, std::string info, std::string result, int max_num,
                      int count, int rate) {
  co_await WaitUntilFree();
  Pending<int> number;
  DialogManager::ShowNumSelectorDialog(std::move(title), std::move(info), std::move(result),
                                       max_num, count, rate, Unowned(number.Settler()));
  co_return co_await number;
}

}  // namespace dovra
