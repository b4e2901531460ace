/*
 * Builds the widget tree of the fusion screen and binds its parts to the scene's fields. The home
 * row, the selection view and the result view are siblings that the scene switches, and the clicks
 * come back to it through Bind.
 */
#include "activities/fusion/fusion_effect.h"
#include "activities/fusion/fusion_view.h"
#include "activities/fusion/monster_fusion_scene.h"
#include "activities/fusion/result_view.h"
#include "data/player_money.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MonsterFusionScene::Layout() {
  using Self = MonsterFusionScene;
  using Kind = FusionEffect::Kind;
  // The handler is a pointer to a member function, which Bind joins to this scene. Three cards of
  // 250 with two gaps of 40 make a row 830 wide.
  const auto activity = [this](const char* icon, const char* caption, auto handler,
                               const char* name) {
    return Pressable(Card(Column(Icon(icon, 120), CenteredLabel(caption, kHeading))
                              .Spacing(16)
                              .Across(Placing::Center)
                              .Padding(24, 28)),
                     Bind(this, handler))
        .Width(250)
        .Named(name);
  };
  Widget home = Row(activity("fusion", "能力融合", &Self::OnClick_MonsterFusion, "fusionButton"),
                    activity("injury_heavy", "重傷治療", &Self::OnClick_TreatmentSerious,
                             "treatmentSeriousButton"),
                    activity("injury_light", "軽傷治療", &Self::OnClick_TreatmentLight,
                             "treatmentLightButton"))
                    .Spacing(40)
                    .At(kCenter, 0, -20);
  // The bar stands outside the switched nodes, so the way home, the title and the money stay when
  // the view changes; the scene hides only the back button.
  Widget bar =
      Row(MenuButton("home", "ホーム", Bind(this, &Self::OnClick_BackHome)).Named("backHomeButton"),
          MenuButton("back", "もどる", Bind(this, &Self::OnClick_Back)).Into(FIELD(backButton_)),
          Ribbon("").Width(340).Into(FIELD(titleText_)), Spacer(), PlayerMoney(Currency::Zec))
          .At(kTop, 0, -10)
          .FillWidth(18);
  // FusionView gets one confirm handler for the three modes, since the scene tells them apart
  // itself.
  return Screen(Layer::Screen, Backdrop("art/fusion"), std::move(home).Into(FIELD(homeMode_)),
                Make<FusionView>(Bind(this, &Self::OnClick_ConfirmButton)).Into(FIELD(fusionMode_)),
                Make<ResultView>().Into(FIELD(resultView_)), std::move(bar),
                Make<FusionEffect>(Kind::Success).Into(FIELD(sucsessEffect_)),
                Make<FusionEffect>(Kind::Failure).Into(FIELD(faildEffect_)),
                Make<FusionEffect>(Kind::Treatment).Into(FIELD(treatEffect_)));
}

}  // namespace dovra
