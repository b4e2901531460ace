#include "engine/ui/image.h"
#include "shop/gacha/gacha_effect_controller.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// Both frames stand at the foot of the screen, clear of the reveal in the middle; both carry the
// way to skip all that are left.
Widget GachaEffectController::Layout() {
  using Self = GachaEffectController;
  Widget skip = Row(Button("スキップ", Bind(this, &Self::OnClick_Skip)).Named("skipButton"),
                    Button("すべてスキップ", Bind(this, &Self::OnClick_AllSkip), Cue::Cancel)
                        .Named("skipAllButton"))
                    .Spacing(16)
                    .At(kBottomRight, -24, 20)
                    .Into(FIELD(skipFrame_));
  Widget end = Area(Picture(520, 130).At(kTop, 0, -24).Into(FIELD(endImage_)),
                    Row(Button("すべてスキップ", Bind(this, &Self::OnClick_AllSkip), Cue::Cancel)
                            .Named("endSkipAllButton"),
                        PrimaryButton("閉じる", Bind(this, &Self::OnClick_EndEffect))
                            .Width(220)
                            .Named("closeEffectButton"))
                        .Spacing(16)
                        .At(kBottom, 0, 20))
                   .Fill()
                   .Into(FIELD(endFrame_));
  return Area(std::move(skip), std::move(end)).Fill();
}

}  // namespace dovra
