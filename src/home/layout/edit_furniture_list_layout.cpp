/*
 * Lays out the furniture panel: the handle on top, a header with mode, categories and pager, and
 * the rows in four columns. It binds the nodes that Init and SetCategoryList work on, so it has to
 * run before Init.
 */
#include "engine/ui/graphic.h"
#include "home/layout/edit_furniture_list.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget EditFurnitureList::Header() {
  using Self = EditFurnitureList;
  Widget mode = SmallButton("家具", Bind(this, &Self::OnClick_SwitchListMode), Cue::Select)
                    .Width(96)
                    .With<SimpleTextButton>(FrameSprite("tab_selected"))
                    .Into(FIELD(switchListButton_));
  // The id is read from the button at the tap, not when the click is bound, because
  // SetCategoryList changes it with each choice.
  Widget all =
      SmallButton("ALL",
                  Bind(this, [this] { OnClick_SelectCategory(allCategoryButton_->targetID()); }),
                  Cue::Select)
          .Width(150)
          .With<AllCategoryButton>(FrameSprite("tab_selected"))
          .Into(FIELD(allCategoryButton_));
  // The strips share one place; SetCategoryList activates at most one of them at a time.
  Widget strips = Stack(
      Make<TabStrip>(Bind(this, &Self::OnClick_SelectCategory)).Into(FIELD(categoryStrip_)),
      Make<TabStrip>(Bind(this, &Self::OnClick_SelectSubCategory)).Into(FIELD(subCategoryStrip_)));
  return Row(std::move(mode), std::move(all), std::move(strips).Grow(), list_.Pager())
      .Spacing(10)
      .Height(50);
}

// With DEF_CLOSE_Y at -236 the panel is 236 high and starts 236 below its open place, to which
// opening slides it at 0. The handle is moved out of handle_, so this can build the panel only
// once.
Widget EditFurnitureList::Layout() {
  Widget rows =
      list_.Rows({.columns = 4,
                  .empty_note = "配置できるものがありません",
                  .fill = Bind(this, &EditFurnitureList::ShowRow),
                  .fill_leading = Bind(this, &EditFurnitureList::ShowDefaultRow),
                  .on_tap = Bind(this, [](FurnitureListItem& row) { row.OnClick_ListItem(); })});
  // As high as it slides, so that the closed list shows only its handle.
  return Area(std::move(handle_).At(kTopLeft, 24, 0).Pivot({0, 0}),
              Panel(Column(Header(), std::move(rows).Grow()).Spacing(8))
                  .Padding({14, 12, 14, 12})
                  .Fill())
      .Size(1120, -DEF_CLOSE_Y)
      .At(kBottom, 0, DEF_CLOSE_Y)
      .With<ui::Group>()
      .Into(FIELD(cg_));
}

}  // namespace dovra
