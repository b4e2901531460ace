/*
 * Runs the workshop screen, from the choice of a recipe item to the request that starts a job.
 * Choosing an item loads its recipes into the list, choosing a recipe fills the make frame, and a
 * support item is checked against that recipe. The start button follows what the frame says can be
 * made. A started job clears the choice, and stock changes refresh the list, the frame and the
 * button. selectMstRecipeItemID_ is 0 and selectMstRecipe_ null while nothing is chosen.
 */
#include "activities/workshop/work_shop_scene.h"

#include "activities/workshop/make_frame.h"
#include "activities/workshop/recipe_select_panel.h"
#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/dovra_data_manager.h"
#include "data/requests/make_data_manager.h"
#include "data/requests/request.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "panels/generic_panel_manager.h"
#include "panels/item/item_selectable_frame.h"
#include "platform/format.h"
#include "story/tutorial_manager.h"

namespace dovra {
namespace {

using ConstSetting::RecipeType;
using Materials = MakeDataManager::Materials;

DovraDataManager& Store() { return *DovraDataManager::instance(); }
MakeDataManager& Jobs() { return *MakeDataManager::instance(); }

bool InTutorial() { return !TutorialManager::EndTutorial(); }

// What a job takes from the player's stock: the recipe item, the materials and the support item.
// A take-apart only asks to hold its stack materials.
std::vector<Cost> JobCosts(RecipeType type, int recipe_item_id, const Materials& materials,
                           int support_item_id) {
  std::vector<Cost> costs;
  // Adds a row with the number held now and what would be left: with 5 held and 1 used it shows 5
  // and 4.
  const auto add = [&costs](const ItemPossessionData& row, int used) {
    const int held = row.PossessionFreeNum();
    costs.push_back({"", row.ItemName(), held, held - used});
  };
  // An id of 0, as when no support item is chosen, fails the test on id and adds no cost.
  for (const int id : {recipe_item_id, support_item_id}) {
    if (const auto row = Store().GetItemPossessionData(ConstSetting::ItemType::Stack, id, 0);
        id > 0 && row) {
      add(*row, 1);
    }
  }
  for (const auto& material : materials) {
    if (type == RecipeType::Disintegrate && material->target_type == ConstSetting::ItemType::Stack)
      continue;
    // The level is part of the lookup, so the number held is that of the level the recipe asks
    // for.
    const auto row = Store().GetItemPossessionData(material->target_type, material->mst_target_id,
                                                   material->target_level);
    if (row) add(*row, material->target_num);
  }
  return costs;
}

}  // namespace

// Registers the listeners before Begin runs, then puts each part into its empty state. The type
// filter is static and would otherwise carry over from the last visit.
void WorkShopScene::Start() {
  SceneLoadManager::AddLoadCompleteEvent(Bind(this, &WorkShopScene::LoadComplete));
  if (InTutorial()) TutorialManager::AddProgressEvent(Bind(this, &WorkShopScene::SetTutorialView));
  for (const auto kind :
       {DovraDataManager::Record::StackItems, DovraDataManager::Record::Furniture})
    Store().Changed(kind).Add(Bind(this, &WorkShopScene::FollowStock));
  // The tutorial marks a row of the list, which is there to be marked only once a page has been
  // built.
  recipeList_.page_built.Add(Bind(this, [](const Ref<Node>&) {
    if (InTutorial()) TutorialManager::QuestReview();
  }));
  recipeSelectPanel_->SetUseAction(Bind(this, &WorkShopScene::SelectRecipeItem));
  ShowRecipeSelect(false);
  itemSelecterBar_->SetAnchoredPosition({itemSelecterBar_->anchored_position().x, kSupportClosedY});
  makeItemFrame_->ResetView();
  makeStartButton_->SetInteractable(false);
  isOpenSupportFrame_ = isProgress_ = false;
  CurrentRecipeType = RecipeType::All;
  StartTask(Begin());
}

// Moves the frame and the select button off their resting places and makes them transparent, so
// that LoadComplete has something to slide in. The frame waits at x 18 + 64 = 82, the button at y
// 0 - 32 = -32.
Task WorkShopScene::Begin() {
  co_await NextFrame();
  using namespace Tweener;
  Parallel(Prop(makeItemFrame_).TwAnchorX(kFrameX + 64).TwAlpha(0),
           Prop(recipeSelectButton_).TwAnchorY(kSelectButtonY - 32).TwAlpha(0))
      .TwPlay();
  selectMstRecipeItemID_ = 0;
  Sounds::PlayBGM(Sounds::BGM::EVENY_03);
  SceneLoadManager::CompleteChangeScene();
}

// Slides the parts that Begin displaced back to rest, then lets the player use the support slot.
void WorkShopScene::LoadComplete() {
  using namespace Tweener;
  Parallel(
      Tween(makeItemFrame_, 0.3f, Ease::CubicEaseOut).TwAnchorX(kFrameX).TwAlpha(1),
      Tween(recipeSelectButton_, 0.3f, Ease::CubicEaseOut).TwAnchorY(kSelectButtonY).TwAlpha(1))
      .TwPlay();
  itemSelecter_->SetSelecterEnable(true);
  if (InTutorial()) TutorialManager::QuestReview();
}

// ---- Recipe item and recipe

void WorkShopScene::OnClick_OpenSelectRecipePanel() { recipeSelectPanel_->SetView(); }

// Drops the earlier recipe before showing those of the new item. The support slot keeps its item,
// which OnClick_SelectRecipe tries again on the next recipe.
void WorkShopScene::SelectRecipeItem(ItemPossessionData possesion_data) {
  selectMstRecipe_ = nullptr;
  makeItemFrame_->ResetView();
  makeStartButton_->SetInteractable(false);
  ShowRecipeSelect(true);
  selectMstRecipeItemID_ = possesion_data.MstItemID();
  recipeNameText_->SetText(possesion_data.ItemName());
  // Must come before Reload, because the list's load callback hands out recipes_.
  recipes_ = MasterData::GetRecipesForItem(*possesion_data.MstData, CurrentRecipeType);
  recipeList_.Deselect();
  recipeList_.Reload();
  if (InTutorial()) TutorialManager::QuestReview();
}

// The select button and the recipe list share one area, so exactly one of them is active.
void WorkShopScene::ShowRecipeSelect(bool chosen) {
  recipeSelectButton_->node().SetActive(!chosen);
  recipeListView_->SetActive(chosen);
}

void WorkShopScene::ShowRecipeRow(RecipeListItem& row,
                                  const std::shared_ptr<const MstRecipeData>& recipe) {
  row.SetView(recipe);
}

void WorkShopScene::OnClick_SelectRecipe(RecipeListItem&,
                                         std::shared_ptr<const MstRecipeData> recipe) {
  selectMstRecipe_ = recipe;
  recipeList_.Select(recipe);
  // The recipe is moved away here, so the lines that need it come first.
  makeItemFrame_->SetView(std::move(recipe));
  // The frame has a new recipe, while the slot may still show a support item chosen for an earlier
  // one. It is applied again, or removed if this recipe does not take it.
  if (itemSelecter_->CurrentItemID() != 0 && makeItemFrame_->isSettingRecipe()) {
    SetSupportItem(itemSelecter_->CurrentItemID(), false);
  }
  EnableStart();
  if (InTutorial()) TutorialManager::QuestReview();
}

// The stock changed: a recipe item that is used up leaves nothing to choose from, and the rest
// show what can be made now.
void WorkShopScene::FollowStock() {
  if (selectMstRecipeItemID_ == 0) return;
  if (Store().GetStackItemPossesionNum(selectMstRecipeItemID_) <= 0) {
    // Clears the recipe and the support item too, since they belonged to the item that ran out.
    // The id is set to 0 afterwards, so later stock changes return at the top.
    ResultMakeItemStart();
    selectMstRecipeItemID_ = 0;
    ShowRecipeSelect(false);
    // Puts the button at rest and fully visible at once, without the slide of LoadComplete.
    Tweener::Prop(recipeSelectButton_).TwAnchorY(kSelectButtonY).TwAlpha(1).TwPlay();
    if (InTutorial()) TutorialManager::QuestReview();
    return;
  }
  recipeList_.Refresh();
  if (selectMstRecipe_ && makeItemFrame_->isSettingRecipe()) {
    // Setting the same recipe again makes the frame count the new stock. The support item has to
    // follow it, as after a tap on a recipe.
    makeItemFrame_->SetView(selectMstRecipe_);
    if (itemSelecter_->CurrentItemID() != 0) SetSupportItem(itemSelecter_->CurrentItemID(), false);
    EnableStart();
  }
}

// The null test comes first, so without a recipe the button is off whatever the frame answers.
void WorkShopScene::EnableStart() {
  makeStartButton_->SetInteractable(selectMstRecipe_ && makeItemFrame_->CanMakeLine() &&
                                    makeItemFrame_->CanMake());
}

// ---- Support item

void WorkShopScene::OnClick_SupportFrame() {
  // Taps during a slide are ignored, because the open flag flips only when the slide ends; a
  // second tap before that would aim at the same end.
  if (isProgress_) return;
  isProgress_ = true;
  const bool open = !isOpenSupportFrame_;
  using namespace Tweener;
  const auto slide = [](Ref<Node> part) {
    return Tween(part, DEF_SUPPORT_MOVE_SEC, Ease::CubicEaseOut);
  };
  // The bar rests at y 58 when closed and at 58 + 126 = 184 when open, and the arrow turns by half
  // a circle with it.
  supportSlide_.Play(Serial(
      Parallel(slide(itemSelecterBar_).TwAnchorY(kSupportClosedY + (open ? DEF_SUPPORT_OPEN_Y : 0)),
               slide(supportArrow_).TwRotateZ(open ? 180 : 0)),
      Func(Bind(this, [this] {
        isOpenSupportFrame_ = !isOpenSupportFrame_;
        isProgress_ = false;
      }))));
}

void WorkShopScene::OnClick_OpenSelectSupportItemPanel() {
  if (Refuse(!makeItemFrame_->isSettingRecipe(), "レシピアイテムとレシピを選択してください。"))
    return;
  GenericPanelManager::OpenItemListPanelOnly(Bind(this, &WorkShopScene::PickSupportItem),
                                             ConstSetting::StackItemSubCategory::WorkShopSupport,
                                             "選択");
}

// The list closes even if the recipe refuses the item; the message then tells why the slot did not
// change.
void WorkShopScene::PickSupportItem(ItemPossessionData item) {
  SetSupportItem(item.MstItemID(), true);
  GenericPanelManager::CloseItemListPanel();
}

// Applies a support item to the frame. The flag is true for a fresh pick and false when the item
// already in the slot is tried on a new or refreshed recipe. In the second case the slot shows the
// item already and needs no update.
void WorkShopScene::SetSupportItem(int mst_item_id, bool set_support_item) {
  if (makeItemFrame_->SetSupportItem(mst_item_id) == MakeFrame::SupportItemStatus::Unsupported) {
    Refuse(true, "現在のレシピに、この作成補助アイテムは対応していません。");
    // A picked item leaves the earlier one as it was; one that the new recipe rejects goes.
    if (!set_support_item) OnClick_RemoveSupportItem();
    return;
  }
  if (set_support_item) {
    itemSelecter_->SetSelectItem(mst_item_id, MasterData::GetStackItemName(mst_item_id));
  }
}

// Slot and frame each keep the support item, so both are cleared together.
void WorkShopScene::OnClick_RemoveSupportItem() {
  itemSelecter_->OnClick_RemoveItem();
  makeItemFrame_->ResetSupportItem();
}

// ---- Starting a job

void WorkShopScene::OnClick_StartMakeItem() { StartAction(StartMakeItem()); }

// Checks, asks, sends and then clears the choice. The recipe, ids and materials are copied before
// the first co_await, because FollowStock may reset the members while the player reads the
// question or the server answers.
Task WorkShopScene::StartMakeItem() {
  const auto recipe = selectMstRecipe_;
  if (!recipe || !makeItemFrame_->CanMake() || !makeItemFrame_->CanMakeLine()) co_return;
  Materials materials;
  for (int i = 0; i < MakeFrame::kFrames; ++i) {
    // Frames without a material are skipped, so materials in frames 0 and 2 give a list of two.
    if (auto material = makeItemFrame_->GetCurrentMaterial(i)) materials.push_back(material);
  }
  const RecipeType type = recipe->Type;
  const int item_id = selectMstRecipeItemID_, recipe_id = recipe->id;
  const int support_id = itemSelecter_->CurrentItemID();
  if (!co_await ConfirmCost("確認",
                            Format("アイテム{0}を開始します。\n\nよろしいですか？",
                                   ConstSetting::RecipeTypeStrings[type]),
                            JobCosts(type, item_id, materials, support_id))) {
    co_return;
  }
  if (Refuse(type != RecipeType::Make && type != RecipeType::Strengthen &&
                 type != RecipeType::Disintegrate,
             "レシピデータの選択が不明です。")) {
    co_return;
  }
  const auto send = [=](ViewStep step) {
    // The check above let through just three types, so the default case is Make.
    switch (type) {
      case RecipeType::Disintegrate:
        return Jobs().Send_MakeDisintegrateItemStart(item_id, recipe_id, materials, support_id,
                                                     step);
      case RecipeType::Strengthen:
        return Jobs().Send_MakeStrengthenItemStart(item_id, recipe_id, materials, support_id, step);
      default:
        return Jobs().Send_MakeItemStart(item_id, recipe_id, materials, support_id, step);
    }
  };
  // After a failed request the choice stays as it is, and the player can start again.
  if (!co_await Request(send, "処理に失敗しました。")) co_return;
  ResultMakeItemStart();
  // Before the message, at which the player may quit.
  if (InTutorial()) TutorialManager::QuestProgress(false);
  co_await Tell("悪魔工房が稼働を開始しました。");
  if (InTutorial()) OnClick_HomeButton();
}

// The recipe list stays; the frame starts afresh, and the recipe that was made may be chosen again.
void WorkShopScene::ResultMakeItemStart() {
  selectMstRecipe_ = nullptr;
  recipeList_.Deselect();
  makeItemFrame_->ResetView();
  OnClick_RemoveSupportItem();
  makeStartButton_->SetInteractable(false);
}

void WorkShopScene::OnClick_HomeButton() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
}

}  // namespace dovra
