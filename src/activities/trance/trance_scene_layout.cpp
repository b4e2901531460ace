/*
 * Builds the scene's widget tree and fills the references that the scene's logic works on.
 * Preparation and result stand in one row, and the logic shows one of them at a time.
 */
#include "activities/trance/trance_preparation.h"
#include "activities/trance/trance_scene.h"
#include "home/shared/trance_effect.h"
#include "home/shared/trance_result.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget TranceScene::Layout() {
  using Outcome = TranceEffect::Outcome;
  // Each board gets its button's action here: the first starts the rite, the second leaves the
  // scene. The result stays hidden until the rite has been played.
  Widget boards =
      Row(Plate(Widget().Size(300, 300).Into(FIELD(playerImageRect_))).Padding({12, 16, 12, 7}),
          Make<TrancePreparation>(Bind(this, &TranceScene::OnClick_Trance))
              .Into(FIELD(trancePreparation_)),
          Make<TranceResult>(Bind(this, &TranceScene::OnClick_ConfirmTrance))
              .Into(FIELD(tranceResult_))
              .Hidden());
  // Both effects are built up front, so the logic only has to activate the one that fits the
  // outcome.
  return Screen(Layer::Screen, Backdrop("art/trance"),
                std::move(boards).Spacing(28).At(kCenter, 0, -6),
                Make<TranceEffect>(Outcome::Success).Into(FIELD(tranceSucsess_)),
                Make<TranceEffect>(Outcome::Failure).Into(FIELD(tranceFaild_)));
}

}  // namespace dovra
