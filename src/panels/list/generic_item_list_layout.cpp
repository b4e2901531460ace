#include "panels/list/generic_item_list.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GenericItemList::Layout() {
  Widget count = Row(Label("所持", kFine), Label("", kSmallStrong).Into(FIELD(itemNumText_)))
                     .Along(Placing::End)
                     .Spacing(6);
  return Pressable(Card(Row(Picture(62, 62).Into(FIELD(itemIconImage_)),
                            Column(Label("", kSmallStrong).Height(32).Into(FIELD(titleText_)),
                                   std::move(count))
                                .Spacing(0)
                                .Grow())
                            .Spacing(8)),
                   {}, Cue::Select)
      .Height(78)
      .Named("itemRow");
}

}  // namespace dovra
