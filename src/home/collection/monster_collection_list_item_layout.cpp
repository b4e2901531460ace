/*
 * Builds the tile of one book number, with the face above the name and the number, and stores the
 * parts that SetView and SetUnknown fill or hide.
 */
#include "home/collection/monster_collection_list_item.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MonsterCollectionListItem::Layout() {
  // The face is inset by 6 on every side, which leaves it 88 of the 100 units and keeps it within
  // the frame.
  Widget face = Area(Picture(100, 100).At(kCenter).Into(FIELD(baseImage_)),
                     Area().Fill(Insets::All(6)).Into(FIELD(monsterFaceRect_)),
                     Icon("unknown", 84).At(kCenter).Into(FIELD(unknownIcon_)),
                     Picture(100, 100).At(kCenter).Into(FIELD(rarityFrame_)))
                    .Size(100, 100);
  return Pressable(Card(Column(std::move(face),
                               NameLabel(kSmallStrong, Align::Center).Into(FIELD(nameText_)),
                               CenteredLabel("", kFine).Into(FIELD(idText_)))
                            .Spacing(2)
                            .Across(Placing::Center))
                       .Padding({8, 8, 8, 6}),
                   {}, Cue::Select)
      .Size(196, 184)
      .Named("collectionRow");
}

}  // namespace dovra
