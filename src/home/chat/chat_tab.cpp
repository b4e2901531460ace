/*
 * Offers the chat channels as tabs whose ids are the ChatMode values, so the callback, SetTab and
 * DisabledTab all work with the same integers.
 */
#include "home/chat/chat_tab.h"

#include "util/simple_buttons.h"

namespace dovra {

ChatTab::ChatTab(Callback<void(int)> on_select)
    : TabStrip(std::move(on_select),
               {{static_cast<int>(ChatMode::All), "全体"},
                {static_cast<int>(ChatMode::Friend), "ドヴラ友のみ"}},
               {}, Axis::Vertical) {}

void ChatTab::SetTab(ChatMode mode) { Select(static_cast<int>(mode)); }

void ChatTab::DisabledTab() {
  for (const ChatMode mode : {ChatMode::All, ChatMode::Friend}) {
    tab(static_cast<int>(mode))->SetButtonEnable(false);
  }
}

}  // namespace dovra
