/*
 * Builds the chat panel, with the channel tabs beside a column of log, input line and length hint.
 */
#include "engine/ui/input_field.h"
#include "home/chat/chat_tab.h"
#include "home/chat/chat_view.h"
#include "panels/list/chat_log.h"
#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// The hint follows MaxChar, the limit CheckComment applies: 30 full-width characters or 60
// half-width ones.
Widget ChatView::Layout() {
  using Self = ChatView;
  // Both frames are set before any row exists, since each row asks GetBGSprite for one.
  myLogBGSprite_ = FrameSprite("card_selected");
  otherLogBGSprite_ = FrameSprite("card");
  // Any id other than All is taken as the friends' channel.
  const auto on_tab = Bind(this, [this](int mode) {
    mode == static_cast<int>(ChatMode::All) ? OnClick_ChatAllTab() : OnClick_ChatFriendTab();
  });
  Widget input = Row(TextField("ひとこと").Into(FIELD(chatInputField_)).Grow(),
                     PrimaryButton("送信", Bind(this, &Self::OnClick_ChatSendText))
                         .Width(140)
                         .Into(FIELD(chatSendButton_)));
  // The tabs stand apart from the log by the room of the chosen one's marker.
  return Row(Make<ChatTab>(on_tab).Width(170).Into(FIELD(chatTab_)),
             Column(Inset(Make<ChatLog>(Bind(this, &Self::MakeLine)).Into(FIELD(chatScrollRect_)))
                        .Grow(),
                    std::move(input),
                    Label(Format("全角{0}文字、半角{1}文字まで", MaxChar, 2 * MaxChar), kFine))
                 .Grow())
      .Across(Placing::Stretch)
      .Spacing(34);
}

}  // namespace dovra
