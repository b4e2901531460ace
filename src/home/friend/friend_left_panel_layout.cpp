/*
 * Builds the panel's widgets, two mode buttons above the friend list and the chat, and fills the
 * fields that the opening hooks and click handlers work on.
 */
#include "home/chat/chat_view.h"
#include "home/friend/friend_left_panel.h"
#include "home/friend/friend_list_view.h"
#include "home/main/friend_accept_badge.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

Widget FriendLeftPanel::Layout() {
  // Both mode buttons come from here so that they share one size and one selected frame, which
  // SetSelectEnable needs the added SimpleSelectedButton for.
  const auto mode_button = [](std::string caption, Action on_click) {
    return SmallButton(std::move(caption), std::move(on_click), Cue::Select)
        .MinSize(150, 0)
        .With<SimpleSelectedButton>(FrameSprite("tab_selected"));
  };
  Widget modes =
      Row(Stack(mode_button("ドヴラ友", Bind(this, &FriendLeftPanel::OnClick_ViewFriendList))
                    .Into(FIELD(fraiendListModeButton_)),
                Make<FriendAcceptBadge>().At(kTopRight, 6, 10).Into(FIELD(modeTabBadge_))),
          mode_button("チャット", Bind(this, &FriendLeftPanel::OnClick_ViewChat))
              .Into(FIELD(chatModeButton_)),
          Spacer())
          .Spacing(8);
  // The list and the chat share the space under the buttons. The chat starts hidden, in step with
  // the initial FriendList mode.
  return Sheet("ドヴラ友",
               Column(std::move(modes), Make<FriendListView>().Into(FIELD(friendListView_)).Grow(),
                      Make<ChatView>().Into(FIELD(chatView_)).Grow().Hidden())
                   .Spacing(8));
}

}  // namespace dovra
