/*
 * Builds the norm popup: a card with name, text and change button, and a close button held at its
 * corner.
 */
#include "home/player_status/player_param_description.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget PlayerParamDescription::Layout() {
  Widget info =
      Card(Column(Label("", kStrong).Into(FIELD(paramNameText_)),
                  Paragraph("", kSmall).Into(FIELD(dscriptionText_)),
                  Row(PrimaryButton("変更する", onChange_).Into(FIELD(changeParamButton_))))
               .Spacing(6))
          .Padding(16, 12)
          .Holding(IconButton("close", Bind(this, &PlayerParamDescription::OnClick_CloseButton),
                              Cue::Cancel, kCloseSize)
                       .At(kTopRight, -kCloseInset, -kCloseInset)
                       .Into(FIELD(closeButton_))
                       .Named("closeDescription"))
          .Width(300)
          .At(kCenter)
          .Into(FIELD(dscriptionInfo_));
  // The area has no size of its own, so the card centred in it stands around the point SetView is
  // given, and info_y then shifts only the card.
  return Area(std::move(info)).Size(0, 0).At(kCenter).Hidden();
}

}  // namespace dovra
