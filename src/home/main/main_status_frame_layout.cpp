#include "home/main/main_status_frame.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

Widget Figure(const std::string& icon, std::string unit, Ref<ui::Text>& text,
              std::string_view name) {
  return Row(Icon(icon, 28), Label(std::move(unit), kGoldSmall),
             Label("", kLightStrong, Align::End).Grow().Into(text, name))
      .Spacing(4)
      .Size(168, 28);
}

}  // namespace

Widget MainStatusFrame::Layout() {
  Widget portrait =
      Framed("card", Area(Picture(70, 70).At(kBottom, 0, 5).Into(FIELD(faceIcon_)))).Size(80, 78);
  Widget details =
      Column(NameLabel(kLightStrong).Into(FIELD(nameText_)).Height(30),
             Row(Icon("rank", 22), Label("", kGoldSmall).Grow().Into(FIELD(knightHoodText_)),
                 Label("", kLightSmall, Align::End).Into(FIELD(lifeText_)))
                 .Spacing(4)
                 .Height(34))
          .Spacing(0)
          .Width(244);
  Widget purse =
      Column(Row(Figure("zec", "ZEC", FIELD(zecText_)), Figure("vel", "VEL", FIELD(velText_))),
             Row(Figure("maou_point", "まおうP", FIELD(maouPointText_)),
                 Figure("capacity", "mAp", FIELD(capacityText_))))
          .Spacing(2);

  return Area(Plate(Row(std::move(portrait), std::move(details)).Spacing(10))
                  .Padding({10, 10, 18, 10})
                  .At(kTopLeft, 8, -8),
              Plate(std::move(purse))
                  .Padding({14, 12, 18, 12})
                  .At(kTopRight, -8, -8)
                  .Into(FIELD(purse_)))
      .Height(112);
}

}  // namespace dovra
