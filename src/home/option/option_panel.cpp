/*
 * Fills the settings panel, switches its two tabs and carries a slider's move to where the setting
 * is kept. A device switch or the comment time goes into GlobalData at once and is saved by the
 * close button, or when the panel is destroyed while open. A server switch sends a request and
 * then redraws from the stored user setting. Members hold the values on show, and the switch
 * handlers compare with them, so a switch moved by the code starts no second change.
 */
#include "home/option/option_panel.h"

#include <algorithm>

#include "core/dialog/ask.h"
#include "core/global_data.h"
#include "data/dovra_data_manager.h"
#include "data/requests/option_data_manager.h"
#include "data/requests/request.h"
#include "engine/ui/slider.h"
#include "panels/list/tab_strip.h"

namespace dovra {
namespace {

OptionDataManager& Options() { return *OptionDataManager::instance(); }
const trn::UserSettingData& Stored() { return DovraDataManager::instance()->UserSetting(); }

// Gives the slider step for a stored time: 3 seconds is step 2. A time that is not in the list,
// such as 2, falls to step 0.
int TimeIndex(float seconds) {
  const auto& times = OptionPanel::viewCommentTimes;
  const auto found = std::ranges::find(times, seconds);
  return found == times.end() ? 0 : static_cast<int>(found - times.begin());
}

// Whether a switch of the device's own moved to a new state, which it then shows.
bool Switched(float value, bool& shown, ui::Slider& slider) {
  const bool on = value != 0;
  if (on == shown) return false;
  // The shown state changes before the slider does, so a change call raised by SetValue finds
  // nothing new at the test above.
  shown = on;
  slider.SetValue(on ? 1 : 0);
  return true;
}

}  // namespace

// The shown values come first, so that the sliders' changes find nothing new to store or send.
void OptionPanel::SetView() {
  postNotification_ = GlobalData::PostNotification();
  maouNotification_ = GlobalData::MaouNotification();
  viewCommentSec_ = GlobalData::ViewCommentSec();
  postNotificationSlider_->SetValue(postNotification_ ? 1 : 0);
  maouNotificationSlider_->SetValue(maouNotification_ ? 1 : 0);
  viewCommentTimeSlider_->SetValue(TimeIndex(viewCommentSec_));
  ShowServerSettings();
  ShowTab(0);
  OpenPanel();
}

void OptionPanel::ShowServerSettings() {
  // Both members are set before the sliders move, since the handlers send a request when a value
  // differs. If the stored flag is still false after a failed switch-on, the slider returns to 0
  // without sending again.
  friendSearch_ = Stored().search_flg;
  visitDiary_ = Stored().visit_flg;
  friendSearchSlider_->SetValue(friendSearch_ ? 1 : 0);
  visitDiarySlider_->SetValue(visitDiary_ ? 1 : 0);
}

void OptionPanel::OnClick_Tab(int tab) { ShowTab(tab); }

void OptionPanel::ShowTab(int tab) {
  tabs_->Select(tab);
  environmentSetting_->SetActive(tab == 0);
  commentSetting_->SetActive(tab == 1);
}

void OptionPanel::OnDestroy() {
  if (isOpened()) GlobalData::SaveGameSetting();
}

void OptionPanel::OnClick_ClosePanel() {
  GlobalData::SaveGameSetting();
  ClosePanel();
}

// ---- Kept on the device

void OptionPanel::OnValueChange_PostNotification(float value) {
  if (Switched(value, postNotification_, *postNotificationSlider_)) {
    GlobalData::SetPostNotification(postNotification_);
  }
}

void OptionPanel::OnValueChange_MaouNotification(float value) {
  if (Switched(value, maouNotification_, *maouNotificationSlider_)) {
    GlobalData::SetMaouNotification(maouNotification_);
  }
}

void OptionPanel::OnValueChange_ViewCommentSec(float ind) {
  // Clamped before it indexes the array: a value of 4 would give index 3, the 5 seconds.
  const int index =
      std::clamp(static_cast<int>(ind), 0, static_cast<int>(viewCommentTimes.size()) - 1);
  viewCommentSec_ = viewCommentTimes[index];
  GlobalData::SetViewCommentSec(viewCommentSec_);
}

// ---- Kept by the server

void OptionPanel::OnValueChange_FriendSearch(float value) {
  const bool on = value != 0;
  if (on != friendSearch_) StartAction(SendFriendSearch(on));
}

void OptionPanel::OnValueChange_VisitDiary(float value) {
  const bool on = value != 0;
  if (on != visitDiary_) StartAction(SendPassedVisit(on));
}

// Whatever the outcome, the switches show what the server has.
Task OptionPanel::SendFriendSearch(bool on) {
  co_await Request([on](ViewStep step) { return Options().Send_OptionFriendSearch(on, step); },
                   "友達検索設定に失敗しました。");
  ShowServerSettings();
}

Task OptionPanel::SendPassedVisit(bool on) {
  co_await Request([on](ViewStep step) { return Options().Send_OptionPassedVisit(on, step); },
                   "訪問設定に失敗しました。");
  ShowServerSettings();
}

}  // namespace dovra
