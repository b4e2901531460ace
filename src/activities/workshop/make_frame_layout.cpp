/*
 * Lays out a single material card and the frame that holds four of them beneath the product. The
 * widgets are stored in the fields that the logic of both classes writes to, so each field has to
 * be filled here before any view is set. Pieces that take turns share a stack, and the logic
 * switches between them.
 */
#include "activities/workshop/make_frame.h"
#include "content/widgets/furniture_icon_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MaterialFrame::Layout() {
  // The lock lies over the lower right corner of the icon and is hidden until SetLock shows it.
  Widget icon = Stack(Picture(48, 48).Into(FIELD(iconImage_)),
                      Icon("lock", 30).At(kBottomRight, 6, -6).Hidden().Into(FIELD(lockImage_)))
                    .Size(48, 48);
  return Card(Row(std::move(icon), Column(Label("設定なし", kSmallStrong).Into(FIELD(nameText_)),
                                          Label("", kSmall).Into(FIELD(numText_)))
                                       .Spacing(0)
                                       .Grow())
                  .Spacing(10))
      .Padding({10, 6, 10, 6})
      .Size(300, 64);
}

Widget MakeFrame::Layout() {
  // The coloured wash comes first in the stack, beneath the still icon and the furniture view, of
  // which ShowTarget leaves at most one active.
  Widget target = Stack(Wash(kViolet).Into(FIELD(effectImage_)),
                        Picture(112, 112).At(kCenter).Into(FIELD(targetIconImage_)),
                        Make<FurnitureIconView>().Size(112, 112).At(kCenter).Hidden().Into(
                            FIELD(furnitureIconView_)))
                      .Size(124, 124);
  // Takes the reference itself, not a copy, so that the value label ends up in the caller's field.
  const auto term = [](std::string caption, Ref<ui::Text>& value) {
    return Row(Label(std::move(caption), kCaption).Width(110), Label("", kStrong).Into(value))
        .Spacing(8);
  };
  Widget info = Column(term("稼働ライン", linesText_), term("作成時間", timeText_),
                       term("難易度", difficultyText_))
                    .Spacing(2)
                    .Across(Placing::Start)
                    .Into(FIELD(makeInfo_));
  // Starts hidden, in step with canMakeLine_, which starts true.
  Widget busy =
      Paragraph("すべての工房ラインが稼働中です。\n作業が終わるまでお待ちください。", kWarning)
          .Hidden()
          .Into(FIELD(makeAlart_));
  std::vector<Widget> frames;
  // Goes through the array by reference to fill it. The order matters: element 0 becomes the first
  // cell of the grid, and that is where a strengthening recipe puts its base.
  for (auto& frame : materialFrames_) frames.push_back(Make<MaterialFrame>().Into(frame));
  return Panel(Column(Row(Inset(std::move(target)).Padding(4, 4),
                          Column(Label("", kHeading).Into(FIELD(targetNameText_)),
                                 Stack(std::move(info), std::move(busy)).Grow())
                              .Spacing(8)
                              .Across(Placing::Start)
                              .Grow())
                          .Spacing(16)
                          .Across(Placing::Start),
                      Rule(), Grid(2).Holding(std::move(frames)).Spacing(10))
                   .Spacing(10)
                   .Width(620));
}

}  // namespace dovra
