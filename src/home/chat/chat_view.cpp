#include "home/chat/chat_view.h"

#include "core/checked_text.h"
#include "core/dialog/ask.h"
#include "data/requests/request.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "home/chat/chat_log_item.h"
#include "home/chat/chat_tab.h"
#include "net/response/social.h"
#include "panels/list/chat_log.h"

namespace dovra {
namespace {

ChatDataManager& Chats() { return *ChatDataManager::instance(); }

}  // namespace

void ChatView::Awake() {
  chatInputField_->on_value_changed.Add(Bind(this, &ChatView::OnValueChange_InputText));
}

Widget ChatView::MakeLine() { return Make<ChatLogItem>(Ref<ChatView>(this)); }

const Sprite& ChatView::GetBGSprite(bool my_log) const {
  return my_log ? myLogBGSprite_ : otherLogBGSprite_;
}

void ChatView::SetView() { OnClick_ChatAllTab(); }

void ChatView::OnClick_ChatAllTab() { ChooseChannel(ChatMode::All); }

void ChatView::OnClick_ChatFriendTab() { ChooseChannel(ChatMode::Friend); }

void ChatView::ChooseChannel(ChatMode mode) {
  currentMode_ = mode;
  chatTab_->DisabledTab();
  StartAction(ReadChannel(mode));
}

Task ChatView::ReadChannel(ChatMode mode) {
  const Reply reply =
      co_await Request([mode](ViewStep step) { return Chats().Send_ChatGet(mode, step); });
  if (mode != currentMode_) co_return;
  if (reply.ok) {
    co_await ResultChatGet();
  } else {
    // The tabs stay off until the chat is opened again, and what is written meanwhile goes to the
    // channel whose lines are still shown, not to the one that could not be read.
    currentMode_ = shownMode_;
  }
}

Task ChatView::ResultChatGet() {
  StartTask(Chats().LoadImageChach(currentMode_));
  chatScrollRect_->Clear();
  shownMode_ = currentMode_;
  ++shownRead_;
  co_await ViewLogs(Chats().GetLogs(currentMode_));
}

void ChatView::OnClick_ChatSendText() {
  if (!CheckComment()) return;
  StartAction(Send(currentMode_, chatInputField_->text()));
}

Task ChatView::Send(ChatMode mode, std::string text) {
  // The line leaves the field as it goes; one that could not be sent comes back for another try.
  chatInputField_->SetText("");
  const Reply reply = co_await Request(
      [mode, text](ViewStep step) {
        return text.empty() ? Chats().Send_ChatGet(mode, step)
                            : Chats().Send_ChatWrite(mode, text, step);
      },
      Refusal::AtOnce);
  if (!reply.started && chatInputField_->text().empty()) chatInputField_->SetText(text);
  if (reply.ok) co_await ResultAddChatLog(mode, *reply.response);
}

Task ChatView::ResultAddChatLog(ChatMode mode, CommunicationResponse response) {
  StartTask(Chats().LoadImageChach(mode));
  const auto reply = response.GetResObject<response::ChatResponse>();
  if (reply && reply->chat_data) co_await ViewLogs(reply->chat_data->logs);
}

Task ChatView::ViewLogs(Records<trn::ChatLogData> logs) {
  const int read = shownRead_;
  while (building_) {
    co_await NextFrame();
    if (read != shownRead_) co_return;
  }
  building_ = true;
  const struct Built {
    bool& building;
    ~Built() { building = false; }
  } built{building_};
  int rows = 0;
  for (const auto& line : logs) {
    chatScrollRect_->Append<ChatLogItem>()->SetView(line);
    if (++rows % ParallelNum == 0) co_await NextFrame();
    // The rows were emptied for a channel read meanwhile, which shows these lines from the log.
    if (read != shownRead_) co_return;
  }
  co_await NextFrame();
  if (read != shownRead_) co_return;
  chatScrollRect_->scroll().KeepAtEnd();
  chatTab_->SetTab(currentMode_);
}

// An empty or blank line goes as a refresh of the channel.
bool ChatView::CheckComment() {
  return CheckFieldText(*chatInputField_, {.max_length = MaxChar, .blank_passes = true});
}

void ChatView::OnValueChange_InputText(const std::string& check_str) {
  std::string one_line = check_str;
  std::erase_if(one_line, [](char c) { return c == '\n' || c == '\r'; });
  if (one_line != check_str) chatInputField_->SetText(one_line);
}

}  // namespace dovra
