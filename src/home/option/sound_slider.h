#pragma once

#include <string>

#include "engine/component.h"

namespace dovra {

class SimpleSelectedButton;
namespace ui {
class Slider;
}

// The volume of one kind of sound, with its mute button.
class SoundSlider : public Component {
 public:
  SoundSlider(std::string icon, std::string caption)
      : icon_(std::move(icon)), caption_(std::move(caption)) {}

  Widget Layout();

  void InitSetting(float vol, bool mute, Callback<void(float)> vol_action,
                   Callback<void(bool)> mute_action);

 private:
  void OnClick_ToggleMute();
  void OnValueChange_VolumeChange(float value);
  void ChangeMute(bool mute);
  void ShowVolume();

  std::string icon_;
  std::string caption_;
  Ref<SimpleSelectedButton> muteButton_;
  Ref<ui::Slider> volumeSlider_;
  float currentVol_ = 0;  // kept while muted
  bool currentMute_ = false;
  Callback<void(float)> volAction_;
  Callback<void(bool)> muteAction_;
  bool setMute_ = false;  // while the code, not the player, moves the slider
};

}  // namespace dovra
