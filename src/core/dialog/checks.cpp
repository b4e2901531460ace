#include "core/dialog/checks.h"

#include "core/dialog/ask.h"
#include "core/dialog/dialog_manager.h"

namespace dovra {

bool Refuse(bool refused, std::string text) {
  if (refused) ShowErrorWhenFree(std::move(text));
  return refused;
}

// The boot scene's manager runs it, so that the screen may go meanwhile.
void ShowErrorWhenFree(std::string text) {
  DialogManager::instance()->StartTask(TellError(std::move(text)));
}

}  // namespace dovra
