/*
 * Builds the title screen: backdrop, drifting lights, logo, corner buttons, start button, and the
 * two panels that open over them. Layout stores the references that the scene's other methods work
 * through, so it has to run before them. The option panel supplies its own opening button, which
 * is placed here among the corner buttons and not inside the panel.
 */
#include "engine/effects/particle_emitter.h"
#include "home/title/title_option_right_panel.h"
#include "home/title/title_scene.h"
#include "home/title/user_policy_dialog.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// Lights rise from a band 1136 wide and 280 high in the lower half of the screen. Their directions
// spread 30 to either side of 90, which is straight up, and they shrink to half size as they fade
// from parchment to gold.
Widget Fireflies() {
  return Widget()
      .With<ParticleEmitter>(ParticleEmitter::Style{.sprite = Sprite::Packed("particles/glow"),
                                                    .rate = 4,
                                                    .loop = true,
                                                    .area = {{-568, -320}, {568, -40}},
                                                    .life = {3, 6},
                                                    .size = {10, 22},
                                                    .speed = {12, 34},
                                                    .direction = {60, 120},
                                                    .start_color = kParchment,
                                                    .end_color = kGold,
                                                    .end_scale = 0.5f})
      .Configure<ParticleEmitter>([](ParticleEmitter& emitter) { emitter.Play(); });
}

}  // namespace

Widget TitleScene::Layout() {
  // Made ahead of the screen because optionPanel_ must be set before OpenButton is called on it
  // below. The widget itself is moved into the tree near the end.
  Widget options = Make<TitleOptionRightPanel>().Into(FIELD(optionPanel_));
  Widget notice = Plate(
      Column(Row(Icon("news", 28), Label("まおうん家", kGoldSmall).Grow(), Icon("arrow_right", 22))
                 .Spacing(6),
             Paragraph("", kLightSmall).Into(FIELD(maouInfoText_)).Height(76))
          .Spacing(2));
  // The notice and the option button share one group, cornerButtons_, so that the chain can lock
  // and hide both at once. The start button stays outside it and begins disabled, until
  // ResultMainCheck enables it.
  return Screen(Layer::Screen, Backdrop("art/title_day").Into(FIELD(bgImage_)), Fireflies(),
                Art("art/logo").At(kTop, 0, -8),
                Area(Pressable(std::move(notice), Bind(this, &TitleScene::OnClick_Full))
                         .Width(232)
                         .At(kTopLeft, 12, -12)
                         .Named("noticeButton"),
                     optionPanel_->OpenButton().At(kBottomRight, -16, 40))
                    .Fill()
                    .With<ui::Group>()
                    .Into(FIELD(cornerButtons_)),
                PrimaryButton("ゲームスタート", Bind(this, &TitleScene::OnClick_GameStartButton))
                    .Size(320, 76)
                    .Disabled()
                    .At(kBottom, 0, 42)
                    .Into(FIELD(gameStartButton_)),
                std::move(options),
                Make<UserPolicyDialog>().Into(FIELD(userPolicyDialog_)).InLayer(Layer::Panels, 1));
}

}  // namespace dovra
