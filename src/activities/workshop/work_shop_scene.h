#pragma once

#include <memory>
#include <utility>

#include "activities/workshop/recipe_rows.h"
#include "core/const_setting.h"
#include "panels/list/list_with_detail.h"
#include "util/tweener.h"

namespace dovra {

class ItemSelectableFrame;
class MakeFrame;
class RecipeSelectPanel;

// The workshop: the player chooses a recipe item, one of its recipes and perhaps a support item,
// and starts a job, which runs on the server and ends in the home's progress panel.
class WorkShopScene : public Component {
 public:
  static constexpr float DEF_SUPPORT_OPEN_Y = 126;  // above where the closed bar rests
  static constexpr float DEF_SUPPORT_MOVE_SEC = 0.3f;
  static constexpr int DEF_PAGE_ARRANGE_NUM = 12;
  static constexpr int kTutorialQuest = 4;

  // The recipe panel's type filter, which only its search changes; All at each start.
  static inline ConstSetting::RecipeType CurrentRecipeType = ConstSetting::RecipeType::All;

  Widget Layout();

 private:
  using RecipeKey = std::pair<ConstSetting::RecipeType, int>;
  using RecipeList =
      ListWithDetail<std::shared_ptr<const MstRecipeData>, RecipeListItem, RecipeKey>;

  // Where the animated parts rest.
  static constexpr float kFrameX = 18;
  static constexpr float kSelectButtonY = 0;
  static constexpr float kSupportClosedY = 58;  // only the bar's handle shows

  void Start() override;
  Task Begin();
  void LoadComplete();

  void OnClick_OpenSelectRecipePanel();
  void SelectRecipeItem(ItemPossessionData possesion_data);
  void ShowRecipeSelect(bool chosen);
  void ShowRecipeRow(RecipeListItem& row, const std::shared_ptr<const MstRecipeData>& recipe);
  void OnClick_SelectRecipe(RecipeListItem& row, std::shared_ptr<const MstRecipeData> recipe);
  void FollowStock();
  void EnableStart();

  void OnClick_SupportFrame();
  void OnClick_OpenSelectSupportItemPanel();
  void PickSupportItem(ItemPossessionData item);
  void SetSupportItem(int mst_item_id, bool set_support_item);
  void OnClick_RemoveSupportItem();

  void OnClick_StartMakeItem();
  Task StartMakeItem();
  void ResultMakeItemStart();
  void OnClick_HomeButton();

  // work_shop_scene_tutorial.cpp
  void SetTutorialView();

  Ref<ui::Button> recipeSelectButton_;
  Ref<Node> recipeListView_;
  Ref<ui::Text> recipeNameText_;
  RecipeList recipeList_{DEF_PAGE_ARRANGE_NUM};
  Records<const MstRecipeData> recipes_;  // of the chosen recipe item, by the type of that moment
  Ref<Node> itemSelecterBar_, supportArrow_;
  Ref<ItemSelectableFrame> itemSelecter_;
  Ref<RecipeSelectPanel> recipeSelectPanel_;
  Ref<MakeFrame> makeItemFrame_;
  Ref<ui::Button> makeStartButton_;
  Tweener::Slot supportSlide_;

  int selectMstRecipeItemID_ = 0;
  std::shared_ptr<const MstRecipeData> selectMstRecipe_;
  bool isOpenSupportFrame_ = false;
  bool isProgress_ = false;
};

}  // namespace dovra
