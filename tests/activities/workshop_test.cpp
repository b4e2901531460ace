#include <gmock/gmock.h>

#include "core/global_data.h"
#include "core/scene_load_manager.h"
#include "data/dovra_data_manager.h"
#include "platform/json.h"
#include "story/tutorial_manager.h"
#include "support/empty_scene.h"
#include "support/game_test.h"

namespace dovra {
namespace {

constexpr char kCandleBlueprint[] = "燭台の設計図";
constexpr char kSoupRecipe[] = "スープのレシピ";
constexpr char kCandleTakeApart[] = "燭台の解体図";
constexpr int kApple = 500200;
constexpr int kHourglass = 1600000;

// The home screen is empty here.
class WorkshopTest : public GameTest {
 protected:
  WorkshopTest() { Arrive(); }

  void Arrive() {
    for (const char* name : {"RoomScene", "MainScene"}) RegisterEmptyScene(name);
    Play("include steps/start.drive\n screen MainScene");
    SceneLoadManager::ChangeScene("WorkShopScene");
    Play("screen WorkShopScene\n run 0.5");
  }

  static DovraDataManager& store() { return *DovraDataManager::instance(); }

  void OpenPanel(const std::string& opener = "レシピアイテムをえらぶ") {
    Tap(opener);
    Run(1);
  }
  void ChooseRecipeItem(const std::string& name) {
    Play("tap " + name + "\n tap @useRecipeItem\n run 0.5");
  }
  void Search(const std::string& steps) {
    Play("tap 検索\n run 0.5\n " + steps + "\n tap @searchButton\n run 0.5");
  }
  bool Listed(const std::string& name) const { return Shows(name); }
};

TEST_F(WorkshopTest, ThePanelNarrowsByTypeByWhatCanBeMadeAndByProduct) {
  OpenPanel();
  EXPECT_TRUE(Listed(kCandleBlueprint) && Listed(kSoupRecipe) && Listed(kCandleTakeApart));
  Tap("@useRecipeItem");
  Dismiss("アイテムが選択されていません。");

  Search("tap @filter3");
  EXPECT_TRUE(Listed(kCandleTakeApart));
  EXPECT_FALSE(Listed(kCandleBlueprint) || Listed(kSoupRecipe));

  // A search with nothing to show says so for the tab; one with hits takes the note away.
  Play("tap @tab13\n run 0.3");
  EXPECT_TRUE(Shows("設計図は"));
  Search("tap @filter1\n tap @selectSearchTarget\n run 0.6\n tap 魔女のスープ\n tap 魔女のスープ");
  EXPECT_TRUE(Listed(kSoupRecipe));
  EXPECT_FALSE(Listed(kCandleBlueprint) || Shows("設計図は") || Shows("ありません"));

  // Closing the dialog keeps the type but not a target; the toggle holds at once.
  store().AddStackItemData(kApple, -store().GetStackItemPossesionNum(kApple));
  Play("tap @tab22\n tap @tab13\n run 0.3");
  EXPECT_TRUE(Listed(kCandleBlueprint) && Listed(kSoupRecipe));
  Play(
      "tap 検索\n run 0.5\n tap @canMakeToggle\n tap @closeSearch\n run 0.5\n"
      " tap @tab22\n tap @tab13\n run 0.3");
  EXPECT_TRUE(Listed(kCandleBlueprint));
  EXPECT_FALSE(Listed(kSoupRecipe));
}

TEST_F(WorkshopTest, ARecipeItemLeadsToItsRecipesAndAnotherEmptiesTheFrame) {
  OpenPanel();
  ChooseRecipeItem(kCandleBlueprint);
  EXPECT_TRUE(Shows("【作成】ゆらめく燭台") && Shows("【強化】ゆらめく燭台 +1"));
  EXPECT_FALSE(CanTap("開始する"));

  Tap("【作成】ゆらめく燭台");
  EXPECT_TRUE(Shows("くろがね") && Shows("みつろう") && Shows("0時間01分"));
  EXPECT_TRUE(CanTap("開始する"));
  EXPECT_FALSE(CanTap("【作成】ゆらめく燭台"));

  // A support item needs a recipe; another recipe item starts the frame afresh.
  OpenPanel("@changeRecipeItem");
  ChooseRecipeItem(kSoupRecipe);
  EXPECT_FALSE(CanTap("開始する") || Shows("くろがね"));
  Play("tap @supportHandle\n run 0.5\n tap @selectSupportItem");
  Dismiss("レシピアイテムとレシピを選択してください。");

  Play(
      "tap 【作成】魔女のスープ\n tap @selectSupportItem\n run 0.6\n tap せっかち砂時計\n"
      " tap せっかち砂時計\n run 0.6");
  EXPECT_TRUE(Shows("せっかち砂時計") && CanTap("開始する"));
}

TEST_F(WorkshopTest, AStartThatFailsChangesNothingAndOneThatSucceedsEmptiesTheFrame) {
  OpenPanel();
  ChooseRecipeItem(kSoupRecipe);
  Play(
      "tap 【作成】魔女のスープ\n tap @supportHandle\n run 0.5\n tap @selectSupportItem\n run 0.6\n"
      " tap せっかち砂時計\n tap せっかち砂時計\n run 0.6");
  const int glasses = store().GetStackItemPossesionNum(kHourglass);

  server().FailCall("/make/make_item_start", sandbox::Fault::kRefusal);
  Play("tap 開始する\n wait アイテム作成を開始します。\n tap @dialogOk");
  Dismiss("サーバーがリクエストを受け付けませんでした。");
  Dismiss("処理に失敗しました。");
  EXPECT_TRUE(CanTap("開始する") && Shows("せっかち砂時計") && Shows("0時間07分"));
  EXPECT_EQ(store().GetStackItemPossesionNum(kHourglass), glasses);

  Play("tap 開始する\n tap @dialogOk");
  Dismiss("悪魔工房が稼働を開始しました。");
  EXPECT_EQ(store().GetStackItemPossesionNum(kHourglass), glasses - 1);
  EXPECT_FALSE(CanTap("開始する") || Shows("せっかち砂時計") || Shows("0時間07分"));
  // The recipes stay, and the same one may be chosen again.
  Tap("【作成】魔女のスープ");
  EXPECT_TRUE(Shows("0時間10分") && CanTap("開始する"));
}

TEST_F(WorkshopTest, ASupportItemThatTheRecipeRejectsIsRefusedOrDropped) {
  OpenPanel();
  ChooseRecipeItem(kCandleBlueprint);
  const auto pick = [this](const std::string& item) {
    Play("tap @selectSupportItem\n run 0.6\n tap " + item + "\n tap " + item + "\n run 0.6");
  };
  Play("tap 【作成】ゆらめく燭台\n tap @supportHandle\n run 0.5");
  pick("せっかち砂時計");
  // Picked: the earlier item stays.
  pick("まもりの金槌");
  Dismiss("現在のレシピに、この作成補助アイテムは対応していません。");
  EXPECT_TRUE(Shows("せっかち砂時計"));

  Play("tap @removeSupportItem\n tap 【強化】ゆらめく燭台 +1");
  pick("まもりの金槌");
  EXPECT_TRUE(Shows("まもりの金槌"));
  // Carried over to a recipe that rejects it: it goes.
  Tap("【作成】ゆらめく燭台");
  Dismiss("現在のレシピに、この作成補助アイテムは対応していません。");
  EXPECT_FALSE(Shows("まもりの金槌"));
  EXPECT_TRUE(CanTap("開始する"));
}

// The confirmation lists what the job takes: a take-apart only asks to hold its crystal.
TEST_F(WorkshopTest, ATakeApartTellsAndTakesNoneOfItsStackMaterials) {
  constexpr int kCrystal = 1400300;
  const int crystals = store().GetStackItemPossesionNum(kCrystal);
  OpenPanel();
  ChooseRecipeItem(kCandleTakeApart);
  Tap("【分解】くろがね");
  EXPECT_TRUE(Shows("魔力の結晶") && CanTap("開始する"));
  Play("tap 開始する\n wait アイテム分解を開始します。");
  EXPECT_TRUE(Shows("燭台の解体図  10 → 9") && Shows("ゆらめく燭台  2 → 1"));
  EXPECT_FALSE(Shows("魔力の結晶  "));
  Tap("@dialogOk");
  Dismiss("悪魔工房が稼働を開始しました。");
  EXPECT_EQ(store().GetStackItemPossesionNum(kCrystal), crystals);
}

// A start that used the last recipe item must not leave its recipes to choose from.
TEST_F(WorkshopTest, ARecipeItemThatIsUsedUpLeavesNothingToStart) {
  constexpr int kBlueprint = 1300000;
  OpenPanel();
  ChooseRecipeItem(kCandleBlueprint);
  Tap("【作成】ゆらめく燭台");
  ASSERT_TRUE(CanTap("開始する"));
  store().AddStackItemData(kBlueprint, 1 - store().GetStackItemPossesionNum(kBlueprint));
  EXPECT_TRUE(CanTap("開始する"));
  store().AddStackItemData(kBlueprint, -1);
  Run(0.5f);
  EXPECT_TRUE(CanTap("レシピアイテムをえらぶ"));
  EXPECT_FALSE(Shows("【作成】ゆらめく燭台") || Shows("くろがね") || CanTap("開始する"));
}

// The device stands at the first job of the tutorial.
class WorkshopTutorialTest : public WorkshopTest {
 protected:
  WorkshopTutorialTest() {
    GlobalData::SaveTutorialStatus(WriteJson(TutorialData{3, WorkShopQuest(), 0, true, false}));
    Restart();
    Arrive();
  }
  static int WorkShopQuest() { return 4; }

  // The node that the tap marker points at.
  static std::string Marked() {
    const Ref<Node> marker = TutorialManager::TutorialTap();
    return marker && marker->active() && marker->parent() ? marker->parent()->name() : "";
  }
};

TEST_F(WorkshopTutorialTest, TheMarkerLeadsToTheFirstJobWithoutSupportOrSearch) {
  EXPECT_EQ(Marked(), "recipeSelectButton");
  EXPECT_FALSE(CanTap("@selectSupportItem"));
  OpenPanel();
  EXPECT_EQ(Marked(), "recipeItemRow");
  EXPECT_FALSE(CanTap("検索"));
  ChooseRecipeItem(kCandleBlueprint);
  EXPECT_EQ(Marked(), "recipeRow");
  Tap("【作成】ゆらめく燭台");
  EXPECT_EQ(Marked(), "makeStartButton");

  // Counted before the message, at which the player may quit.
  Play("tap 開始する\n tap @dialogOk\n wait 悪魔工房が稼働を開始しました。");
  EXPECT_EQ(TutorialManager::CurrentQuestProgressID(), 1);
  Dismiss("悪魔工房が稼働を開始しました。");
  Screen("MainScene");
}

TEST_F(WorkshopTutorialTest, TheJourneysStepsMakeTheFirstItem) {
  Play("include steps/make_first_item.drive");
  EXPECT_EQ(TutorialManager::CurrentQuestProgressID(), 1);
}

}  // namespace
}  // namespace dovra
