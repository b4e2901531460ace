/*
 * Hands the three sound sliders their current volume, mute state and setters, saves the volumes as
 * the panel goes away, and opens the terms or the support dialog.
 */
#include "home/option/option_right_panel_base.h"

#include "core/dialog/dialog_manager.h"
#include "core/dialog/require_network.h"
#include "core/sounds.h"
#include "core/web_view_manager.h"
#include "home/option/sound_slider.h"
#include "net/protocol.h"

namespace dovra {

void OptionRightPanelBase::Init() {
  bgmSlider_->InitSetting(Sounds::BgmVolume(), Sounds::MuteBgm(), &Sounds::SetBgmVolume,
                          &Sounds::SetBgmMute);
  seSlider_->InitSetting(Sounds::SeVolume(), Sounds::MuteSe(), &Sounds::SetSeVolume,
                         &Sounds::SetSeMute);
  voiceSlider_->InitSetting(Sounds::VoiceVolume(), Sounds::MuteVoise(), &Sounds::SetVoiceVolume,
                            &Sounds::SetVoiceMute);
  SidePanelBase::Init();
}

void OptionRightPanelBase::CloseBefour() {
  Sounds::SaveVolume();
  SidePanelBase::CloseBefour();
}

void OptionRightPanelBase::CloseComplete() {
  // Saved a second time, since a drag can go on after CloseBefour has saved.
  Sounds::SaveVolume();
  SidePanelBase::CloseComplete();
}

void OptionRightPanelBase::OnDestroy() {
  if (isOpened()) Sounds::SaveVolume();
}

void OptionRightPanelBase::OnClick_UserPolicy() {
  // The page opens only if RequireNetwork() returns true; on false the press ends here.
  if (RequireNetwork()) WebViewManager::OpenWebView(Protocol::UserPolicyAddress());
}

void OptionRightPanelBase::OnClick_Support() { DialogManager::ShowSupportDialog(); }

}  // namespace dovra
