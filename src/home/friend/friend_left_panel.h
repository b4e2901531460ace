#pragma once

#include "panels/side_panel_base.h"

namespace dovra {

class ChatView;
class FriendAcceptBadge;
class FriendListView;
class SimpleSelectedButton;

// The friend panel, which slides in from the left when the home screen's friend button is
// pressed: the friend lists, and the chat. Every opening starts on the friend list, loaded afresh.
class FriendLeftPanel : public SidePanelBase {
 public:
  enum class PanelMode { FriendList, Chat };
  static constexpr float DEF_CLOSE_X = -700;

  // The home screen's button that opens and closes the panel, and the badge on it.
  FriendLeftPanel(Ref<SimpleSelectedButton> friend_togle_button,
                  Ref<FriendAcceptBadge> togle_button_badge)
      : SidePanelBase(DEF_CLOSE_X),
        friendTogleButton_(std::move(friend_togle_button)),
        togleButtonBadge_(std::move(togle_button_badge)) {}
  Widget Layout();

  void SetView() { OpenPanel(); }
  void OnClick_ViewFriendList();
  void OnClick_ViewChat();

  PanelMode currentMode() const { return currentMode_; }
  const Ref<FriendListView>& friendListView() const { return friendListView_; }

 protected:
  void Init() override;
  void OpenBefour() override;
  void OpenComplete() override;
  void CloseBefour() override;
  void CloseComplete() override;

 private:
  void ViewFriendList(bool first_view);

  Ref<SimpleSelectedButton> friendTogleButton_;
  Ref<FriendAcceptBadge> togleButtonBadge_;
  Ref<SimpleSelectedButton> fraiendListModeButton_;
  Ref<SimpleSelectedButton> chatModeButton_;
  Ref<FriendListView> friendListView_;
  Ref<ChatView> chatView_;
  Ref<FriendAcceptBadge> modeTabBadge_;
  PanelMode currentMode_ = PanelMode::FriendList;
  bool loadListFlg_ = false;
};

}  // namespace dovra
