/*
 * Stacks the mail's scrolling content and the hint in one frame.
 */
#include "engine/ui/scroll_view.h"
#include "home/post/post_mail_detail.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// The dates are ours, coloured for a dark ground.
Widget PostMailDetail::Layout() {
  // Hidden at first while the hint is visible, the same state that Clear leaves, so the empty
  // texts and the plate do not show before a mail is chosen.
  Widget content = Column(NameLabel(kStrong).Into(FIELD(nameText_)), Rule(),
                          PlayerParagraph(kSmall).Into(FIELD(messageText_)),
                          Paragraph("", kSmallStrong).Into(FIELD(presentText_)),
                          Plate(Paragraph("", kLightSmall).Into(FIELD(timeText_))).Padding(12, 6))
                       .Spacing(10)
                       .Hidden()
                       .Into(FIELD(content_));
  // The hint stands outside the scrolled content, so it stays centred and can show while the
  // content is hidden.
  return Inset(
             Stack(
                 Scroll(std::move(content)).Into(FIELD(scroll_)),
                 CenteredLabel("郵便をえらんでください", kCaption).At(kCenter).Into(FIELD(hint_))))
      .Padding(16, 12);
}

}  // namespace dovra
