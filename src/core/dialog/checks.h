#pragma once

#include <string>

namespace dovra {

// One check of an action, in a chain that stops at the first refusal:
//
//   if (Refuse(injured, "けがのためあそべません。") || Refuse(hungry, "空腹のためあそべません。"))
//     co_return;
//
// Gives `refused`; when it is true, the text is shown as an error as soon as the dialog is free.
bool Refuse(bool refused, std::string text);

// Shows an error as soon as the dialog is free, without waiting for it.
void ShowErrorWhenFree(std::string text);

}  // namespace dovra
