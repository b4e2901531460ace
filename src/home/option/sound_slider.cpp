/*
 * Keeps one sound's volume and mute state and passes the player's changes to the two callbacks
 * from InitSetting, which has to run before the controls are used.
 */
#include "home/option/sound_slider.h"

#include "engine/ui/slider.h"
#include "util/simple_buttons.h"

namespace dovra {

void SoundSlider::InitSetting(float vol, bool mute, Callback<void(float)> vol_action,
                              Callback<void(bool)> mute_action) {
  currentVol_ = vol;
  currentMute_ = mute;
  volAction_ = std::move(vol_action);
  muteAction_ = std::move(mute_action);
  muteButton_->SetSelect(mute);
  ShowVolume();
}

void SoundSlider::OnClick_ToggleMute() {
  ChangeMute(!currentMute_);
  ShowVolume();
}

void SoundSlider::OnValueChange_VolumeChange(float value) {
  if (setMute_) return;
  if (currentMute_) {
    // The move only unmutes, so the slider goes back to show the volume that plays.
    ChangeMute(false);
    return ShowVolume();
  }
  currentVol_ = value;
  volAction_(value);
}

void SoundSlider::ChangeMute(bool mute) {
  currentMute_ = mute;
  muteButton_->SetSelect(mute);
  muteAction_(mute);
}

void SoundSlider::ShowVolume() {
  // Muted, the slider stands at 0 while currentVol_ keeps, say, 0.6; the flag stops this move from
  // being taken for the player's and overwriting it.
  setMute_ = true;
  volumeSlider_->SetValue(currentMute_ ? 0 : currentVol_);
  setMute_ = false;
}

}  // namespace dovra
