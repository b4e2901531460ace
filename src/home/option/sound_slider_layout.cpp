/*
 * Builds the row of mute button, caption and volume slider; the two controls are bound with names
 * made from the icon, so "music" gives musicMute and musicVolume.
 */
#include "engine/ui/slider.h"
#include "home/option/sound_slider.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

namespace {

// Its icon, not its frame, shows that it is selected.
class MuteButton : public SimpleSelectedButton {
 public:
  MuteButton() : SimpleSelectedButton(IconSprite("mute")) {}

  static Widget Build(const std::string& icon, Action on_click) {
    Widget button = IconButton(icon, std::move(on_click), Cue::Select);
    Node& node = button.node();
    // The image to change is taken from the node's first child, so what IconButton builds has to
    // have its ui::Image there.
    node.Add<MuteButton>().targetImage_ = node.children().front()->Get<ui::Image>();
    return button;
  }
};

}  // namespace

Widget SoundSlider::Layout() {
  return Row(MuteButton::Build(icon_, Bind(this, &SoundSlider::OnClick_ToggleMute))
                 .Into(muteButton_, icon_ + "Mute"),
             Label(caption_, kStrong).Width(76),
             Slider(Bind(this, &SoundSlider::OnValueChange_VolumeChange))
                 .Into(volumeSlider_, icon_ + "Volume")
                 .Grow())
      .Spacing(8);
}

}  // namespace dovra
