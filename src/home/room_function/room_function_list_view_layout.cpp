/*
 * Lays out the function cell and the three-column grid that holds the cells, and gives the list's
 * two managers the means to make them.
 */
#include "home/room_function/room_function_list_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// Shared by function cells and empty ones, so the grid stays even: nine cells with gaps of 14 take
// 868 by 412.
constexpr float kCellWidth = 280, kCellHeight = 128;

}  // namespace

Widget RoomFunctionListItem::Layout() {
  return Pressable(Card(Row(Picture(76, 76).Into(FIELD(functionIcon_)),
                            CenteredLabel("", kStrong).Grow().Into(FIELD(functionName_)))
                            .Spacing(8))
                       .Padding({14, 8, 14, 8}),
                   Bind(this, &RoomFunctionListItem::OnClick_Item), Cue::Select)
      .Size(kCellWidth, kCellHeight)
      .Named("functionCell");
}

Widget RoomFunctionListView::Layout() {
  Widget view = Grid(3).Spacing(14).At(kCenter).Into(FIELD(cells_));
  // cells_ is set by the line above. Both managers use it as parent, which lets filled and empty
  // cells mix in one grid.
  functionListManager_.SetParent(cells_);
  functionListManager_.SetChildPrefab(
      Bind(this, [this] { return Make<RoomFunctionListItem>(onSelect_); }));
  emptyListManager_.SetParent(cells_);
  emptyListManager_.SetChildPrefab([] { return Inset(Area()).Size(kCellWidth, kCellHeight); });
  return Area(std::move(view)).Fill().Hidden();
}

}  // namespace dovra
