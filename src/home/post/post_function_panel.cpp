#include "home/post/post_function_panel.h"

#include "home/post/post_history_view.h"
#include "home/post/post_receipt_view.h"
#include "home/post/send/post_send_view.h"
#include "panels/list/tab_strip.h"
#include "room/room_scene.h"

namespace dovra {

using Mode = RoomScene::DataMode;

void PostFunctionPanel::SetView() {
  switch (RoomScene::PlayerMode) {
    case Mode::Friend:
      tabBase_->node().SetActive(false);
      ResetShownViews();
      receiptView_->node().SetActive(false);
      histryView_->node().SetActive(false);
      sendView_->node().SetActive(true);
      // A fresh form for the friend whose house this is, before the first frame of the opening:
      // the last form may have been for someone else. The panel is active by then, so that the
      // portrait shows at once.
      OpenPanel();
      sendView_->SetView();
      return;
    case Mode::Player:
      currentMode_ = PostMode::Receipt;
      tabBase_->node().SetActive(true);
      SetTabView();
      receiptView_->ResetView();
      OpenPanel();
      return;
    default:
      return;
  }
}

// The server is asked only once the panel stands open.
void PostFunctionPanel::OpenComplete() {
  SubPanelBase::OpenComplete();
  if (RoomScene::PlayerMode != Mode::Player) return;
  currentMode_ = PostMode::Receipt;
  receiptView_->SetView();
}

void PostFunctionPanel::CloseComplete() {
  closeAction_();
  SubPanelBase::CloseComplete();
}

void PostFunctionPanel::OnClick_Tab(int tab) {
  if (tab == static_cast<int>(PostMode::History)) return OnClick_HistryTab();
  OnClick_ReceiptTab();
}

void PostFunctionPanel::OnClick_ReceiptTab() {
  currentMode_ = PostMode::Receipt;
  if (histryView_->node().active()) histryView_->ResetView();
  SetTabView();
  receiptView_->SetView();
}

void PostFunctionPanel::OnClick_HistryTab() {
  currentMode_ = PostMode::History;
  if (receiptView_->node().active()) receiptView_->ResetView();
  SetTabView();
  histryView_->SetView();
}

void PostFunctionPanel::OnClick_ClosePanel() {
  ResetShownViews();
  ClosePanel();
}

void PostFunctionPanel::SetTabView() {
  tabBase_->Select(static_cast<int>(currentMode_));
  receiptView_->node().SetActive(currentMode_ == PostMode::Receipt);
  histryView_->node().SetActive(currentMode_ == PostMode::History);
  sendView_->node().SetActive(false);
}

void PostFunctionPanel::ResetShownViews() {
  if (histryView_->node().active()) histryView_->ResetView();
  if (receiptView_->node().active()) receiptView_->ResetView();
}

}  // namespace dovra
