#include "home/main/main_status_frame.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

Widget Figure(const std::string& icon, std::string unit, Ref<ui::Text>& text,
              std::string_view name) {
  return Pill(Row(Label(std::move(unit), kGoldSmall),
                  Label("", kLightStrong, Align::End).Grow().Into(text, name))
                  .Spacing(6))
      .Padding({34, 0, 12, 1})
      .Size(184, 34)
      .Holding(Icon(icon, 38).At(kLeft, -8));
}

}  // namespace

Widget MainStatusFrame::Layout() {
  Widget details =
      Column(NameLabel(kLightStrong).Into(FIELD(nameText_)).Height(30),
             Row(Icon("rank", 22), Label("", kGoldSmall).Grow().Into(FIELD(knightHoodText_)),
                 Label("", kLightSmall, Align::End).Into(FIELD(lifeText_)))
                 .Spacing(4)
                 .Height(34))
          .Spacing(0);
  Widget portrait = Art("skin/medal")
                        .Size(100, 100)
                        .Holding(Picture(76, 76).At(kCenter, 0, 1).Into(FIELD(faceIcon_)));

  return Area(Plate(std::move(details)).Padding({60, 8, 16, 8}).Width(300).At(kTopLeft, 58, -16),
              std::move(portrait).Blocking().At(kTopLeft, 10, -6),
              Grid(2, Figure("zec", "ZEC", FIELD(zecText_)), Figure("vel", "VEL", FIELD(velText_)),
                   Figure("maou_point", "まおうP", FIELD(maouPointText_)),
                   Figure("capacity", "mAp", FIELD(capacityText_)))
                  .At(kTopRight, -10, -12)
                  .Into(FIELD(purse_)))
      .Height(112);
}

}  // namespace dovra
