/*
 * Lays out a monster row as a pressable card: the layered portrait on the left, and three lines of
 * facts beside it. The texts and most pictures start empty for SetView to fill.
 */
#include "panels/list/generic_monster_list.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GenericMonsterList::Portrait() {
  // The order is the drawing order: base, face, frame, then the marks. The face is inset by 4 on
  // each side, which makes it 66 wide inside the 74 of the frame, so the frame covers its edge.
  return Area(Picture(74, 74).At(kCenter).Into(FIELD(baseImage_)),
              Area().Fill(Insets::All(4)).Into(FIELD(monsterFaceRect_)),
              Picture(74, 74).At(kCenter).Into(FIELD(frameImage_)),
              Picture(30, 30).At(kTopLeft, -6, 3).Into(FIELD(summonIcon_)),
              Icon("lock", 24).At(kTopRight, 6, 3).Into(FIELD(rockIcon_)))
      .Size(74, 74);
}

Widget GenericMonsterList::Layout() {
  const auto line = [](auto... parts) { return Row(std::move(parts)...).Spacing(4); };
  // A name of eight wide characters must not run into the level.
  Widget facts = Column(Row(Picture(22, 22).Into(FIELD(colorImage_)),
                            NameLabel(kSmallStrong).Grow().Into(FIELD(monsterNameText_)),
                            Label("", kCaption).Into(FIELD(monsterLevelText_)))
                            .Spacing(8)
                            .Height(28),
                        line(Label("", kFine).Width(58).Into(FIELD(monsterIdText_)),
                             Label("", kFine).Grow().Into(FIELD(monsterSubUpText_)),
                             Icon("rank", 20), Label("0", kFine).Into(FIELD(monsterRankText_))),
                        Label("", kFine).Into(FIELD(monsterSubDownText_)))
                     .Spacing(0);
  // The height of 86 less the padding of 4 and 7 leaves 75, just enough for the portrait's 74.
  return Pressable(Card(Row(Portrait(), std::move(facts).Grow()).Spacing(8)).Padding({7, 4, 10, 7}),
                   {}, Cue::Select)
      .Height(86)
      .Named("monsterRow");
}

}  // namespace dovra
