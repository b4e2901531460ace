/*
 * Puts two strips in the same place: the plain one, and a bar with a back button and sub-category
 * tabs, hidden at first. Both start without tabs, and ViewTab fills and shows one of them at a
 * time.
 */
#include "panels/item/generic_item_tab_controll.h"
#include "panels/item/generic_sub_category_tab.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget GenericItemTabControll::TabsLayout(RowPool::Template sub_category_tab) {
  if (!sub_category_tab) sub_category_tab = [] { return Make<GenericSubCategoryTab>(); };
  using Self = GenericItemTabControll;
  // The label starts empty because ViewTab writes the name of the open level into it.
  Widget back = Pressable(
      Framed("button_primary", Row(Icon("arrow_left", 22), CenteredLabel("", kOutlinedSmall)))
          .Spacing(2)
          .Padding({10, 0, 16, 7})
          .Height(46),
      Bind(this, &Self::OnClick_BackCategory), Cue::Cancel);
  return Stack(Make<TabStrip>(Bind(this, &Self::OnClick_SelectCategory)).Into(FIELD(categoryTabs_)),
               Row(std::move(back).Into(FIELD(subCategoryBackButton_)),
                   Make<TabStrip>(Bind(this, &Self::OnClick_SelectSubCategory), TabStrip::Tabs{},
                                  std::move(sub_category_tab))
                       .Grow()
                       .Into(FIELD(subCategoryTabs_)))
                   .Hidden()
                   .Into(FIELD(subCategoryBar_)));
}

}  // namespace dovra
