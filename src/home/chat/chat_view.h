#pragma once

#include <memory>
#include <string>

#include "core/ng_word.h"
#include "data/requests/chat_data_manager.h"
#include "engine/component.h"
#include "engine/draw/sprite.h"

namespace dovra {

class ChatLog;
class ChatTab;
struct CommunicationResponse;
namespace ui {
class Button;
class InputField;
}  // namespace ui

// The chat mode of the friends' panel: the lines of one channel, all players' or friends', and a
// line to write in. A send with nothing typed reads the channel again; nothing refreshes by itself.
class ChatView : public Component {
 public:
  using ChatMode = dovra::ChatMode;
  // In characters of two Shift_JIS bytes: 60 bytes.
  static constexpr int MaxChar = NgWord::DEF_CHAT_LIMIT_NUM;
  // Rows built in one frame.
  static constexpr int ParallelNum = 10;

  Widget Layout();

  // Opens on the all-players channel, read afresh.
  void SetView();
  void OnClick_ChatAllTab();
  void OnClick_ChatFriendTab();
  void OnClick_ChatSendText();
  void OnValueChange_InputText(const std::string& check_str);
  const Sprite& GetBGSprite(bool my_log) const;

  ChatMode currentMode() const { return currentMode_; }

 private:
  void Awake() override;
  Widget MakeLine();
  void ChooseChannel(ChatMode mode);
  Task ReadChannel(ChatMode mode);
  Task ResultChatGet();
  Task Send(ChatMode mode, std::string text);
  Task ResultAddChatLog(ChatMode mode, CommunicationResponse response);
  // Appends rows for the lines, a few a frame, then shows the newest.
  Task ViewLogs(Records<trn::ChatLogData> logs);
  // Puts the input right where it can; false, having said why, when it cannot be sent.
  bool CheckComment();

  Ref<ChatLog> chatScrollRect_;
  Ref<ChatTab> chatTab_;
  Ref<ui::InputField> chatInputField_;
  Ref<ui::Button> chatSendButton_;
  Sprite myLogBGSprite_, otherLogBGSprite_;
  ChatMode currentMode_ = ChatMode::All;
  // The channel whose lines the rows show.
  ChatMode shownMode_ = ChatMode::All;
  // Counts the times the rows were emptied, so that a pass over lines of before stops there.
  int shownRead_ = 0;
  // One pass builds rows at a time, so lines keep their order.
  bool building_ = false;
};

}  // namespace dovra
