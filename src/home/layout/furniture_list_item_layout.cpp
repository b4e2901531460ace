/*
 * Lays out a row as a card with icon, name, count and info button, and attaches the long press
 * that adds furniture.
 */
#include "engine/ui/long_press.h"
#include "home/layout/furniture_list_item.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget FurnitureListItem::Layout() {
  Widget texts = Column(Label("", kSmallStrong).Grow().Into(FIELD(nameText_)),
                        Label("", kFine, Align::End).Into(FIELD(numText_)))
                     .Spacing(0);
  // The text column takes the spare width between icon and info button. The long press fires after
  // 0.3 seconds, and longPress_ is kept so that ResetItem can cancel it.
  return Pressable(Card(Row(Picture(46, 46).Into(FIELD(itemIconImage_)), std::move(texts).Grow(),
                            IconButton("info", Bind(this, &FurnitureListItem::OnClick_OpenInfo),
                                       Cue::Normal, 32)
                                .Into(FIELD(infoButton_)))
                            .Spacing(6))
                       .Padding({8, 4, 8, 4}),
                   {}, Cue::Select)
      .With<ui::LongPress>(longPushTime, Bind(this, &FurnitureListItem::AddFurniture))
      .Into(FIELD(longPress_))
      .Height(60)
      .Named("furnitureRow");
}

}  // namespace dovra
