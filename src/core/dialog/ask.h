#pragma once

#include <string>
#include <vector>

#include "engine/task.h"

// The general dialog as steps of a player's action. Each step waits until the dialog is free,
// where a plain DialogManager show would be dropped, and gives control back once its dialog has
// closed:
//
//   if (!co_await AskOkNg(Format("{0}とお別れします。", name))) co_return;

namespace dovra {

// Starts a player's action on the boot scene, where hiding its panel does not end it. A member
// coroutine still ends with its object.
TaskHandle StartAction(Task action);

// True for OK, false for cancel. Titled "確認" unless a title is given.
TaskOf<bool> AskOkNg(std::string mes);
TaskOf<bool> AskOkNg(std::string title, std::string mes);

// A message titled "確認", "エラー" or as given.
Task Tell(std::string mes);
Task TellError(std::string mes);
Task TellTitled(std::string title, std::string mes);

// Until no dialog of any kind is open, nor the store's sheet: for news that the player did not ask
// for, which must not come between them and a dialog, nor between two dialogs of one action.
Task UntilNoDialogs();

// A text that has passed the player-text check, or an empty one when the player closes it.
TaskOf<std::string> AskText(std::string title, std::string info, std::string placeholder,
                            int max_num);
// A number from 0 to `max_num`, and 0 when the player closes it (DialogManager has the details).
TaskOf<int> AskNumber(std::string title, std::string info, std::string result, int max_num,
                      int count, int rate);

// What an action spends, shown as "before → after" under its question.
struct Cost {
  std::string icon;  // a kit icon, or empty
  std::string name;
  long long before = 0;
  long long after = 0;
};

// OK or cancel, with the message as given and a row for each cost.
TaskOf<bool> ConfirmCost(std::string title, std::string mes, std::vector<Cost> costs);

}  // namespace dovra
