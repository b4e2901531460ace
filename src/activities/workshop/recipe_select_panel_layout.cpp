/*
 * Builds the recipe item window and connects the list to the panel's methods. The list is given
 * callbacks to load, filter, fill and describe its items, while the tabs, the pager and the
 * buttons stand around it. The search dialog is built along with the window but is not part of it.
 */
#include "activities/workshop/recipe_select_panel.h"
#include "activities/workshop/serch_dialog_panel.h"
#include "panels/sub_panel_base.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget RecipeSelectPanel::Layout() {
  using Self = RecipeSelectPanel;
  // Items are told apart by their master ID, so a selection stands for the kind of item and not
  // for one row widget.
  Widget rows = list_.Rows({.columns = 2,
                            .empty_note = "所持しているレシピアイテムはありません。",
                            .load = Bind(this, &Self::LoadItems),
                            .id = [](const ItemPossessionData& item) { return item.MstItemID(); },
                            .filter = Bind(this, &Self::Listed),
                            .fill = Bind(this, &Self::ViewRow),
                            .detail = Bind(this, &Self::ShowDescription),
                            .on_tap = Bind(this, &Self::OnClick_SelectItem)});
  // Building a page can replace the first row, so the tutorial's marker has to be placed anew each
  // time.
  list_.page_built.Add(Bind(this, [this](const Ref<Node>&) { SetTutorialView(); }));
  Widget footer = Row(
      list_.Pager(),
      Inset(Paragraph("", kSmall).Into(FIELD(discriptionText_)))
          .Padding({14, 7, 14, 3})
          .Height(88)
          .Grow(),
      Column(Button("検索", Bind(this, &Self::OnClick_OpenRecipeSerchDialog))
                 .Into(FIELD(serachButton_)),
             PrimaryButton("使用する", Bind(this, &Self::OnClick_UseItem)).Named("useRecipeItem"))
          .Spacing(6)
          .Width(170));
  // Hidden until ViewList opens it through the SubPanelBase attached here.
  Widget panel =
      Modal(Window("レシピアイテム",
                   Column(TabsLayout(), std::move(rows).Height(330), std::move(footer))
                       .Spacing(8)
                       .Width(900))
                .Holding(CloseButton(Bind(this, &Self::ClosePanel)).Named("closeRecipePanel")))
          .With<SubPanelBase>()
          .Hidden()
          .Into(subPanelComponent_);
  // The dialog is a sibling of the window and not its child, so it has a visibility of its own.
  return Area(std::move(panel), Make<SerchDialogPanel>().Into(FIELD(recipeSerchDialog_))).Fill();
}

}  // namespace dovra
