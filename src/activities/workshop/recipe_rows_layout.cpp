/*
 * Gives both kinds of recipe row the same look, so they differ only in their name in the widget
 * tree.
 */
#include "activities/workshop/recipe_rows.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// The references belong to the calling row, whose private fields are filled through them.
Widget RowLooks(Ref<ui::Image>& icon, Ref<ui::Text>& name, Ref<ui::Text>& num,
                Ref<ui::Text>& info) {
  // The press action is left empty here, so the look itself does not decide what a tap does.
  return Pressable(
      Card(Row(Picture(44, 44).Into(icon),
               Column(Label("", kSmallStrong).Into(name),
                      Row(Label("", kFine).Into(num), Spacer(), Label("", kFine).Into(info)))
                   .Spacing(0)
                   .Grow())
               .Spacing(8))
          .Padding({10, 4, 12, 6}),
      {}, Cue::Select);
}

}  // namespace

Widget RecipeItemListItem::Layout() {
  return RowLooks(iconImage_, nameText_, numText_, makeInfoText_).Height(62).Named("recipeItemRow");
}

Widget RecipeListItem::Layout() {
  return RowLooks(iconImage_, nameText_, numText_, makeInfoText_).Height(62).Named("recipeRow");
}

}  // namespace dovra
