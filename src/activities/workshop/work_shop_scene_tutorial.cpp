#include "activities/workshop/recipe_select_panel.h"
#include "activities/workshop/work_shop_scene.h"
#include "engine/ui/button.h"
#include "panels/item/item_selectable_frame.h"
#include "story/tutorial_manager.h"

namespace dovra {
namespace {

// Off the captions, which the marker would hide.
constexpr Vec2 kOnIcon{0, 40};
constexpr Vec2 kOnRowPicture{-135, 0};
constexpr Vec2 kOnButton{100, 4};

}  // namespace

// The first job is made with the recipe item that the tutorial gave, without support.
void WorkShopScene::SetTutorialView() {
  using Tutorial = TutorialManager;
  if (Tutorial::EndTutorial() || Tutorial::CurrentAcceptQuestID() != kTutorialQuest ||
      Tutorial::CurrentQuestProgressID() != 0 || recipeSelectPanel_->isOpened()) {
    return;
  }
  itemSelecter_->SetSelecterEnable(false);
  if (selectMstRecipeItemID_ == 0) return Tutorial::ShowTutorialTap(recipeSelectButton_, kOnIcon);
  if (!selectMstRecipe_) {
    if (const Ref<Node> row = recipeList_.FirstRow()) Tutorial::ShowTutorialTap(row, kOnRowPicture);
    return;
  }
  Tutorial::ShowTutorialTap(makeStartButton_, kOnButton);
}

}  // namespace dovra
