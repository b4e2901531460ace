#pragma once

#include "data/requests/chat_data_manager.h"
#include "panels/list/tab_strip.h"

namespace dovra {

// The two channels of the chat, down its side, with the marker at the one shown.
class ChatTab : public TabStrip {
 public:
  explicit ChatTab(Callback<void(int)> on_select);

  // That channel's tab is marked and cannot be pressed; the other can.
  void SetTab(ChatMode mode);
  // Neither can be pressed, while a channel is being read.
  void DisabledTab();
};

}  // namespace dovra
