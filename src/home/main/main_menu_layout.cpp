/*
 * Builds the wheel menu in its closed state: hidden, pushed out to the right, with the two side
 * buttons folded. The places and angles come from the same constants that MainMenu tweens between,
 * so the first opening starts from where a closing would end. The group and the Flicker sit on the
 * menu's own node, where Awake looks the Flicker up.
 */
#include "home/main/main_menu.h"
#include "home/main/main_scene.h"
#include "skin/kit.h"
#include "util/flicker.h"

namespace dovra {

using namespace skin;

Widget MainMenu::Layout() {
  // The places passed in follow the curve of the wheel. From top to bottom x runs 100, 24, 0, 24,
  // 100, so the middle medal stands furthest left.
  const auto on_wheel = [](const char* icon, const char* caption, Action on_click, Vec2 place) {
    return MedalButton(icon, caption, std::move(on_click), 100).At(kCenter, place.x, place.y);
  };
  // Sets the tilt on the button's node before it is sized and placed, giving the pose that
  // CloseSubButton returns it to.
  const auto folded = [](Widget button, Vec2 place, float degrees) {
    button.node().SetRotation({0, 0, degrees});
    return std::move(button).Width(190).At(kCenter, place.x, place.y);
  };

  return Area(folded(MenuButton("summon", "使役", Bind(this, &MainMenu::OnClick_OpenMonsterList)),
                     {DEF_SUB_BUTTON_U_CLOSE_X, 74}, DEF_SUB_BUTTON_U_CLOSE_ROTATE)
                  .Into(FIELD(subMonsterListButton_)),
              folded(MenuButton("item_list", "アイテム", &MainMenu::OnClick_OpenItemList),
                     {DEF_SUB_BUTTON_D_CLOSE_X, -74}, DEF_SUB_BUTTON_D_CLOSE_ROTATE)
                  .Into(FIELD(subItemListButton_)),
              Art("skin/wheel").Blocking().At(kRight, DEF_BACKFRAM_CLOSE_X).Into(FIELD(backFrame_)),
              on_wheel("quest", "依頼", &MainMenu::OnClick_OpenQuest, {100, 240})
                  .Into(FIELD(mainQuestButton_)),
              on_wheel("shop", "ショップ", &MainScene::OnClick_Shop, {24, 124})
                  .Into(FIELD(mainShopButton_)),
              on_wheel("fusion", "融合", &MainMenu::OnClick_OpenMonsterFusion, {0, 0})
                  .Into(FIELD(mainFusionButton_)),
              on_wheel("workshop", "工房", &MainScene::OnClick_WorkShop, {24, -124})
                  .Into(FIELD(mainWorkshopButton_)),
              on_wheel("layout", "模様替え", &MainScene::OnClick_Layout, {100, -240})
                  .Into(FIELD(mainLayoutButton_)))
      .Width(360)
      .At(kRight, DEF_CLOSE_X)
      .FillHeight()
      .With<Flicker>()
      .With<ui::Group>()
      .Into(canvasGroup_)
      .Hidden();
}

}  // namespace dovra
