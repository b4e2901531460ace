#pragma once

#include "panels/sub_panel_base.h"

namespace dovra {

class PostHistoryView;
class PostReceiptView;
class PostSendView;
class TabStrip;

// The post box: in the player's own house the inbox and the history under two tabs; in a
// friend's house the sending of mail to that friend. Another player's house has no post for us.
class PostFunctionPanel : public SubPanelBase {
 public:
  enum class PostMode { Receipt = 0, History = 1 };

  Widget Layout();

  // Opens the panel for the house on screen.
  void SetView();
  // Runs each time the panel has closed, replacing the one before.
  void AddCloseEvent(Action close_action) { closeAction_ = std::move(close_action); }

  PostMode currentMode() const { return currentMode_; }

 private:
  void OpenComplete() override;
  void CloseComplete() override;

  void OnClick_Tab(int tab);
  void OnClick_ReceiptTab();
  void OnClick_HistryTab();
  void OnClick_ClosePanel();
  void SetTabView();
  // The views that are shown forget their list and their selection.
  void ResetShownViews();

  Ref<PostReceiptView> receiptView_;
  Ref<PostHistoryView> histryView_;
  // Shown alone in a friend's house.
  Ref<PostSendView> sendView_;
  Ref<TabStrip> tabBase_;
  PostMode currentMode_ = PostMode::Receipt;
  Action closeAction_;
};

}  // namespace dovra
