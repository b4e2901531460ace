/*
 * Lays out the option sheet: three sound sliders in an inset, the derived panel's own part, then
 * the terms and support buttons. Init() uses the slider members bound here, so the sheet has to be
 * built before it runs.
 */
#include "home/option/option_right_panel_base.h"
#include "home/option/sound_slider.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget OptionRightPanelBase::OptionSheet(Widget more) {
  return Sheet(
      "オプション",
      Column(Inset(Column(Make<SoundSlider>("music", "BGM").Into(FIELD(bgmSlider_)),
                          Make<SoundSlider>("sound", "効果音").Into(FIELD(seSlider_)),
                          Make<SoundSlider>("voice", "ボイス").Into(FIELD(voiceSlider_)))),
             std::move(more),
             MenuButton("terms", "利用規約", Bind(this, &OptionRightPanelBase::OnClick_UserPolicy)),
             MenuButton("support", "お問い合わせ",
                        Bind(this, &OptionRightPanelBase::OnClick_Support))));
}

}  // namespace dovra
