/*
 * Builds the preview's widget tree as a wash over the whole screen that starts hidden, with the
 * two arrows sharing one handler and differing only in the step they pass, -1 or 1. Into stores
 * the picture holder and the close button in the panel's fields as the tree is built.
 */
#include "panels/monster/generic_monster_preview_panel.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GenericMonsterPreviewPanel::Layout() {
  using Self = GenericMonsterPreviewPanel;
  const auto step = [this](const char* icon, int next) {
    return IconButton(icon, Bind(this, &Self::OnClick_ChangePrevieFace, next), Cue::Paging, 64);
  };
  return Area(Wash(kNight).Blocking(),
              Art("art/magic_circle").Tinted(kViolet.WithAlpha(0.55f)).Size(600, 600).At(kCenter),
              Area().Size(500, 500).At(kCenter, 0, 30).Into(FIELD(monsterPreviewRect_)),
              Row(step("arrow_left", -1).Named("previousFace"), CenteredLabel("表情", kTitle),
                  step("arrow_right", 1).Named("nextFace"))
                  .Spacing(28)
                  .At(kBottom, 0, 16),
              CloseButton(Bind(this, &Self::OnClick_CloseMonsterPreview))
                  .At(kTopRight, -20, -20)
                  .Into(FIELD(monsterPreviewCloseButton_)))
      .Fill()
      .Hidden();
}

}  // namespace dovra
