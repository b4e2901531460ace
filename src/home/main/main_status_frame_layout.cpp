/*
 * Lays the player frame out as one large button, with the portrait on the left and the name, rank
 * and remaining life on the right; the texts start empty and SetView() fills them.
 */
#include "home/main/main_status_frame.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MainStatusFrame::Layout() {
  Widget portrait =
      Framed("card", Area(Picture(70, 70).At(kBottom, 0, 5).Into(FIELD(faceIcon_)))).Size(80, 78);
  // The rank label grows into what the icon and the life text leave of the 244 units.
  Widget details =
      Column(NameLabel(kLightStrong).Into(FIELD(nameText_)).Height(30),
             Row(Icon("rank", 22), Label("", kGoldSmall).Grow().Into(FIELD(knightHoodText_)),
                 Label("", kLightSmall, Align::End).Into(FIELD(lifeText_)))
                 .Spacing(4)
                 .Height(34))
          .Spacing(0)
          .Width(244);
  // The frame rests at y = 0, so its padding keeps it off the edge.
  return Pressable(
      Stack(
          Plate(Row(std::move(portrait), std::move(details)).Spacing(10)).Padding({10, 10, 18, 10}))
          .Padding({8, 8, 0, 0}),
      onClick_);
}

}  // namespace dovra
