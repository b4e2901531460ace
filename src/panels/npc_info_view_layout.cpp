/*
 * Builds the speaker's view as a hidden full-screen area of backdrop, character, message frame and
 * tap area.
 */
#include "panels/npc_info_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget NPCInfoView::Layout() {
  // The tap area comes last and covers the rest, so a tap anywhere counts. The wash has no alpha
  // here because Pose sets it.
  return Area(Wash(kInk).Into(FIELD(BrackBG_)),
              Area().Size(368, 416).At(kBottom).Pivot({0.63f, 0}).Into(FIELD(charView_)),
              Panel(Paragraph().Into(FIELD(commentText_)))
                  .Padding({40, 28, 52, 32})
                  .Holding(Icon("arrow_down", 26).At(kBottomRight, -30, 26))
                  .Width(790)
                  .MinSize(0, 170)
                  .At(kBottomLeft, 16)
                  .Into(FIELD(commentFrame_)),
              TapArea(Bind(this, &NPCInfoView::OnClick_NPCView), Cue::Normal)
                  .Into(FIELD(BrackButon_)))
      .Fill()
      .Hidden();
}

}  // namespace dovra
