#pragma once

#include "core/application_utility.h"
#include "core/dialog/dialog_manager.h"

namespace dovra {

// For buttons that open a web page. Without a network it tells the player so and gives false.
inline bool RequireNetwork() {
  if (ApplicationUtility::hasNetworkConnection()) return true;
  DialogManager::ShowErrorDialog(
      "ネットワークに接続されていません。\n現在のネットワーク環境をお確かめください。");
  return false;
}

}  // namespace dovra
