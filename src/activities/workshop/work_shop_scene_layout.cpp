/*
 * Lays out the workshop screen and fills the references that the scene's code works with. The make
 * frame stands at the left; at the right the select button and the recipe list share one area and
 * take turns. The support bar is anchored at the bottom, with its handle on top of the slot. Start
 * coordinates come from the scene's constants, so the animations return the parts to where they
 * were laid out.
 */
#include "activities/workshop/make_frame.h"
#include "activities/workshop/recipe_select_panel.h"
#include "activities/workshop/work_shop_scene.h"
#include "panels/item/item_selectable_frame.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget WorkShopScene::Layout() {
  using Self = WorkShopScene;
  // The load callback reads recipes_ through this each time, so a Reload shows whatever
  // SelectRecipeItem stored last.
  Widget rows = recipeList_.Rows({.empty_note = "このレシピアイテムで\nできることはありません",
                                  .load = Bind(this, [this] { return recipes_; }),
                                  .id =
                                      [](const std::shared_ptr<const MstRecipeData>& recipe) {
                                        // The type is part of the key, so recipes of two types
                                        // with the same id count as different rows.
                                        return RecipeKey{recipe->Type, recipe->id};
                                      },
                                  .fill = Bind(this, &Self::ShowRecipeRow),
                                  .on_tap = Bind(this, &Self::OnClick_SelectRecipe)});
  Widget recipe_list =
      Window("レシピ",
             Column(Row(Label("", kStrong).Into(FIELD(recipeNameText_)).Grow(),
                        SmallButton("変更", Bind(this, &Self::OnClick_OpenSelectRecipePanel))
                            .Named("changeRecipeItem")),
                    std::move(rows).Grow(), recipeList_.Pager())
                 .Spacing(8)
                 .Size(360, 392))
          .Into(FIELD(recipeListView_));
  // Its area has the same 400 by 440 as the one that holds both views, which centers the tile
  // where the list will appear.
  Widget select_button = Area(TileButton("search", "レシピアイテムをえらぶ",
                                         Bind(this, &Self::OnClick_OpenSelectRecipePanel))
                                  .Size(260, 150)
                                  .At(kCenter)
                                  .Into(FIELD(recipeSelectButton_)))
                             .Size(400, 440);

  Widget support_slot =
      Make<ItemSelectableFrame>("なし", Bind(this, &Self::OnClick_OpenSelectSupportItemPanel),
                                Bind(this, &Self::OnClick_RemoveSupportItem));
  support_slot.node().Find("selectButton")->SetName("selectSupportItem");
  support_slot.node().Find("removeButton")->SetName("removeSupportItem");
  Widget handle =
      MenuButton("arrow_up", "作成補助アイテム", Bind(this, &Self::OnClick_SupportFrame))
          .Named("supportHandle");
  // Must be taken before handle is moved into the bar, and relies on the icon being the button's
  // first child.
  supportArrow_ = *handle.node().children().front();  // the icon, which turns with the bar
  // With the pivot at its top left, the bar hangs down from y 58 above the screen's bottom edge.
  // Raising y to 184 brings the slot under the handle into view.
  Widget support_bar =
      Column(Row(std::move(handle)),
             Plate(std::move(support_slot).Into(FIELD(itemSelecter_))).Padding(12, 12).Height(116))
          .Spacing(6)
          .Across(Placing::Start)
          .At(kBottomLeft, 30, kSupportClosedY)
          .Pivot(kTopLeft)
          .Into(FIELD(itemSelecterBar_));

  return Screen(
      Layer::Screen, Backdrop("art/workshop"),
      Row(MenuButton("home", "ホーム", Bind(this, &Self::OnClick_HomeButton)).Named("homeButton"),
          Ribbon("悪魔工房").Width(360))
          .At(kTopLeft, 18, -10),
      Make<MakeFrame>().At(kTopLeft, kFrameX, -84).Into(FIELD(makeItemFrame_)),
      Area(std::move(select_button), std::move(recipe_list)).Size(400, 440).At(kTopRight, -18, -84),
      PrimaryButton("開始する", Bind(this, &Self::OnClick_StartMakeItem))
          .Width(260)
          .At(kBottomRight, -88, 24)
          .Into(FIELD(makeStartButton_)),
      std::move(support_bar), Make<RecipeSelectPanel>().Fill().Into(FIELD(recipeSelectPanel_)));
}

}  // namespace dovra
