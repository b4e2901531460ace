/*
 * Builds the picker's window: category tabs at the top, item rows in the middle, and a footer with
 * the pager, the description and the use button. The rows get their data and their looks from the
 * panel through bound callbacks, and taps come back the same way. The window starts hidden.
 */
#include "panels/item/generic_item_panel.h"
#include "panels/sub_panel_base.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GenericItemPanel::Layout() {
  using Self = GenericItemPanel;
  Widget rows = list_.Rows({.columns = 3,
                            .empty_note = "アイテムを持っていません",
                            .load = Bind(this, &Self::HeldItems),
                            .id = &Self::KeyOf,
                            .fill = Bind(this, &Self::ViewRow),
                            .detail = Bind(this, &Self::ShowDescription),
                            .on_tap = Bind(this, &Self::OnClick_SelectItem),
                            .unselected_pages = true});
  // Rows are built again with a new page, so the tutorial view is set at every build and not once
  // here. The node that the event hands over is not needed.
  list_.page_built.Add(Bind(this, [this](const Ref<Node>&) { SetTutorialView(); }));
  // The longest description takes three lines beside the use button.
  Widget text = Paragraph("", kSmall).Configure<ui::Text>([](ui::Text& paragraph) {
    paragraph.EditStyle().line_spacing = 1.3f;
  });
  Widget description =
      Inset(
          Stack(std::move(text).Into(FIELD(discriptionText_)),
                CenteredLabel("アイテムを選ぶと、説明が表示されます", kCaption).Into(FIELD(hint_))))
          .Padding({14, 7, 14, 3});
  // The pager comes first, so that it stays under the finger when the use button comes and goes.
  Widget footer =
      Row(list_.Pager(), std::move(description).Height(88).Grow(),
          PrimaryButton("", Bind(this, &Self::OnClick_UseItem)).Width(150).Into(FIELD(useButton_)));
  Widget panel =
      Modal(Window("アイテム", Column(TabsLayout(), std::move(rows).Height(360), std::move(footer))
                                   .Spacing(8)
                                   .Width(1020))
                .Holding(CloseButton(Bind(this, &Self::OnClick_ClosePanel)).Named("closeItemList")))
          .With<SubPanelBase>()
          .Hidden()
          .Into(subPanelComponent_);
  // Into has filled the reference while the window was being built, so the action can be attached
  // before the widget is returned.
  subPanelComponent_->InitExternalCloseCompleteAction(Bind(this, &Self::CloseComplete));
  return panel;
}

}  // namespace dovra
