/*
 * Drives the item picker as a player would, through taps on tabs, rows, page buttons and dialogs,
 * and reads the result back from what is on screen. Opened with an action, the panel hands chosen
 * items to it and the fixture collects their names; opened with a null action, it offers a use
 * button that summons from cards through the sandbox server. The last test covers the frame that
 * holds a single chosen item, without the panel.
 */
#include "panels/item/item_selectable_frame.h"
#include "panels/picker_test.h"
#include "panels/sub_panel_base.h"

namespace dovra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

constexpr int kMeals = ConstSetting::StackItemSubCategory::Meal;
constexpr int kToys = 11;
constexpr int kCards = 6;
constexpr int kPunimuCard = 600100;
constexpr char kUseCard[] = "/item/use_monster_card";

class ItemPickerTest : public PickerTest {
 protected:
  // Each handover is appended, so chosen_ shows repeats and order as well as whether the action
  // ran at all.
  GenericPanelManager::ItemAction Choose() {
    return Unowned([this](ItemPossessionData item) { chosen_.push_back(item.ItemName()); });
  }

  // Reads the rows on show, which is one page at most; a test that wants the whole list has to
  // turn the pages.
  static Names Rows() {
    Names names;
    for (const auto& row : Shown<GenericItemList>())
      names.push_back(row->ItemPossData().ItemName());
    return names;
  }

  // The selected one is in brackets.
  static std::string Tabs() {
    // A text button from whose node an item row can be found is a row and not a tab, so it is left
    // out. A level with its first tab selected reads like "[ALL] 机 椅子".
    std::string tabs;
    for (const auto& tab : Shown<SimpleTextButton>()) {
      if (tab->node().Find<GenericItemList>()) continue;
      const std::string& title = tab->node().GetInChildren<ui::Text>()->text();
      tabs += (tabs.empty() ? "" : " ") + (tab->Selected() ? "[" + title + "]" : title);
    }
    return tabs;
  }

  void Close() {
    Tap("@closeItemList");
    WaitForPanel();
  }

  Names chosen_;
};

TEST_F(ItemPickerTest, FirstTapDescribesAndSecondHandsOver) {
  Panels::OpenItemListPanelOnly(Choose(), kMeals, "あげる");
  EXPECT_EQ(Tabs(), "[ごはん]");
  Tap("あげる");
  Wait("アイテムが選択されていません。");
  AnswerDialog();
  EXPECT_TRUE(Shows("10/99"));

  Tap("まかいパン");
  Tap("魔王さま特製");
  EXPECT_TRUE(Shows("夜なべして作った"));
  // The tap on another row has moved the selection, so this one only selects again and hands
  // nothing over. The next tap on the same row and the button then give one item each.
  Tap("まかいパン");
  EXPECT_THAT(chosen_, IsEmpty());
  Tap("まかいパン");
  Tap("あげる");
  EXPECT_THAT(chosen_, ElementsAre("まかいパン", "まかいパン"));

  // Only a close forgets the choice.
  Close();
  Panels::OpenItemListPanelOnly(Choose(), kMeals, "あげる");
  Tap("あげる");
  Wait("アイテムが選択されていません。");
}

TEST_F(ItemPickerTest, AnActionMayReleaseTheRowThatCalledIt) {
  // The action opens the panel on other items while the tapped row is still calling it. The item
  // comes by value, so its name can still be read after the rows have been replaced.
  const auto reopen = [this](ItemPossessionData item) {
    Panels::OpenItemListPanelOnly(Choose(), kToys, "選択");
    chosen_.push_back(item.ItemName());
  };
  Panels::OpenItemListPanelOnly(Unowned(reopen), kMeals, "選択");
  Tap("まかいパン");
  Tap("まかいパン");
  EXPECT_THAT(chosen_, ElementsAre("まかいパン"));
  // The tap that caused the reopening must not leave a mark on one of the new rows.
  for (const auto& row : Shown<GenericItemList>()) EXPECT_FALSE(row->Selected());
}

TEST_F(ItemPickerTest, PagesHoldTwelveRowsAndATabStartsAtTheFirst) {
  Panels::OpenItemListPanel(nullptr, 0, "選択");
  Names all = Rows();
  EXPECT_EQ(all.size(), 12);
  // The loop ends the first time the button can't be tapped, so the panel gets time to open before
  // it is asked.
  WaitForPanel();
  while (CanTap("@btnRightMove")) {
    Tap("@btnRightMove");
    for (const std::string& name : Rows()) all.push_back(name);
  }
  EXPECT_EQ(all.size(), store().StackItemData().size() + store().FurnituresList().size());

  // The loop has ended on the last page; choosing a tab must go back to page 1 instead of keeping
  // that number.
  Tap("おせわ");
  EXPECT_TRUE(Shows("1/2"));
  EXPECT_EQ(Rows().front(), "まかいパン");
}

TEST_F(ItemPickerTest, FurnitureHasALevelMore) {
  constexpr char kTop[] = "おせわ どうぐ 工房 家具 内装";
  constexpr char kFurniture[] = "[ALL] 設備 机・椅子 収納 飾り 敷物 壁掛け 出入り口";
  constexpr char kFixtures[] = "[ALL] ブレーカー ポスト ベッド チェスト";
  constexpr char kBeds[] = "ALL ブレーカー ポスト [ベッド] チェスト";
  // Each step starts from the state the one before left, so their order matters. A tab with tabs
  // below it replaces the row of tabs and selects ALL; a tab without any, such as ベッド, is only
  // marked in its row. Back goes up one level, and at the top no tab is selected.
  const struct {
    const char *tap, *tabs, *first_row;
  } steps[] = {{"家具", kFurniture, "魔力ブレーカー"},
               {"設備", kFixtures, "魔力ブレーカー"},
               {"ベッド", kBeds, "月夜のベッド"},
               {"ALL", kFixtures, "魔力ブレーカー"},
               {"ベッド", kBeds, "月夜のベッド"},
               {"@subCategoryBackButton", kFurniture, "魔力ブレーカー"},
               {"@subCategoryBackButton", kTop, "まかいパン"},
               {"家具", kFurniture, "魔力ブレーカー"},
               {"設備", kFixtures, "魔力ブレーカー"},
               {"ベッド", kBeds, "月夜のベッド"}};
  Panels::OpenItemListPanel(nullptr, 0, "選択");
  for (const auto& step : steps) {
    Tap(step.tap);
    EXPECT_EQ(Tabs(), step.tabs) << step.tap;
    EXPECT_EQ(Rows().front(), step.first_row) << step.tap;
  }

  // Nothing of the last opening's choice is left in the next.
  Close();
  // Opened on one category, the panel starts with that category's own tabs and offers no way back,
  // not even after a step down to 机・椅子.
  Panels::OpenItemListPanel(nullptr, ConstSetting::StackItemCategory::Furniture, "選択");
  EXPECT_EQ(Tabs(), kFurniture);
  Tap("机・椅子");
  EXPECT_EQ(Tabs(), "[ALL] 机 椅子");
  EXPECT_FALSE(CanTap("@subCategoryBackButton"));
}

TEST_F(ItemPickerTest, OffersOnlyWhatItIsOpenedOn) {
  // No item belongs to 77. Alone it opens no panel, and among other categories it simply gets no
  // tab.
  Panels::OpenItemListPanel(Choose(), 77, "選択");
  Panels::OpenItemListPanelOnly(Choose(), 77, "選択");
  EXPECT_FALSE(SubPanelBase::isOpenedPanels());

  Panels::OpenItemListPanel(Choose(), {kToys, 77, kMeals}, "選択");
  EXPECT_EQ(Tabs(), "おもちゃ ごはん");
  // Until a tab is tapped none is marked, and the rows of both are listed together: 10, of which 2
  // are left under おもちゃ.
  EXPECT_EQ(Rows().size(), 10);
  Tap("おもちゃ");
  EXPECT_EQ(Tabs(), "[おもちゃ] ごはん");
  EXPECT_EQ(Rows().size(), 2);

  Panels::OpenItemListPanelOnly(
      Choose(),
      {MasterData::GetFurnitureItemData(40004), MasterData::GetStackItemData(kPunimuCard)}, "選択");
  // For a list of records the tabs come from the categories of those records, in the order given.
  EXPECT_EQ(Tabs(), "家具 おせわ");
  Tap("おせわ");
  EXPECT_EQ(Tabs(), "[ALL] 召喚カード");

  // Unlike an unknown category, an empty list of records does open the panel, which then says that
  // there is nothing.
  Panels::OpenItemListPanelOnly(Choose(), Records<const MstItemData>{}, "選択");
  EXPECT_EQ(Tabs(), "");
  EXPECT_THAT(Rows(), IsEmpty());
  Wait("アイテムを持っていません");
}

TEST_F(ItemPickerTest, TheInventoryUsesOnlyMonsterCards) {
  const int monsters = store().GetMonsterCount();
  Panels::OpenItemListPanel(nullptr, {kCards, kToys}, "選択");
  Tap("プニムのカード");
  EXPECT_TRUE(CanTap("@useButton"));
  // Two taps on a row would hand it to an action or use a card. Here there is no action and the
  // item is no card, so the server must get no call.
  Tap("ころころ毛糸玉");
  Tap("ころころ毛糸玉");
  EXPECT_FALSE(CanTap("@useButton"));
  EXPECT_EQ(server_.CallCount(kUseCard), 0);

  // The first attempt is refused by the server, and a refused card must stay in the stack.
  server_.FailCall(kUseCard, sandbox::Fault::kRefusal);
  Tap("プニムのカード");
  Tap("プニムのカード");
  AnswerDialog();
  EXPECT_FALSE(Shows("2/99"));

  // The stack holds three cards. Two uses bring its count to 2 and then 1; the third removes the
  // row, so the 3/99 on show after it belongs to another item.
  for (const char* left : {"2/99", "1/99", "3/99"}) {
    Tap("@useButton");
    Wait("プニム\n\nを召喚しました。");
    AnswerDialog();
    EXPECT_TRUE(Shows(left));
  }
  EXPECT_EQ(store().GetMonsterCount(), monsters + 3);
  EXPECT_TRUE(bundles_->GetMonsterActionResouce(3));
  EXPECT_FALSE(Shows("プニムのカード"));
  EXPECT_FALSE(CanTap("@useButton"));
}

TEST_F(ItemPickerTest, AFurnitureRowLeavesTheUseButtonAndIsNotUsed) {
  Panels::OpenItemListPanelOnly(
      nullptr, {MasterData::GetFurnitureItemData(40004), MasterData::GetStackItemData(kPunimuCard)},
      "選択");
  Tap("おせわ");
  Tap("プニムのカード");
  Tap("@subCategoryBackButton");
  Tap("家具");
  // The card was selected before, on another tab. Selecting furniture after it must not leave the
  // card to be used by the button.
  Tap("月夜のベッド");
  Tap("月夜のベッド");
  EXPECT_TRUE(CanTap("@useButton"));
  Tap("@useButton");
  // Gives a call or a dialog time to appear, since the checks below are for their absence.
  Run(1);
  EXPECT_EQ(server_.CallCount(kUseCard), 0);
  EXPECT_FALSE(Shows("アイテムが選択されていません。"));
}

TEST_F(ItemPickerTest, AUsedCardKeepsThePage) {
  Panels::OpenItemListPanel(nullptr, {kMeals, kCards}, "選択");
  Tap("@btnRightMove");
  Tap("キノッコのカード");
  Tap("キノッコのカード");
  // Using the card reloads the list, which must not fall back to page 1 although the second page
  // is where the card was found.
  AnswerDialog();
  EXPECT_TRUE(Shows("2/2"));
  EXPECT_TRUE(Shows("2/99"));
}

TEST_F(ItemPickerTest, TheTutorialPointsAtTheFirstRowOfEveryPage) {
  StartTutorialAt(2);
  // The rows are looked up afresh on each call because a change of tab fills them again. The
  // marker has to be visible and to lie within the first row, not just near it.
  const auto points_at_first = [] {
    const Ref<Node> marker = TutorialManager::TutorialTap();
    return marker->active_in_hierarchy() && marker->IsWithin(Shown<GenericItemList>()[0]->node());
  };
  Panels::OpenItemListPanel(Choose(), {kMeals, kToys}, "選択");
  WaitForPanel();
  EXPECT_TRUE(points_at_first());
  Tap("おもちゃ");
  EXPECT_TRUE(points_at_first());
  TutorialManager::QuestProgress(true);
  EXPECT_FALSE(TutorialManager::TutorialTap()->active());
}

// None of the three panels is waited for, so the scene changes while they are still opening.
// Afterwards no panel may count as open and no text may be left.
TEST_F(PickerTest, AScreenChangeClosesThePanelsEvenWhileTheyOpen) {
  Panels::OpenItemListPanel(nullptr, 0, "選択");
  Panels::OpenMonsterListPanel(nullptr);
  Panels::OpenMonsterPreviewPanel(1);
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameTitle);
  WaitForScreen(SceneLoadManager::SceneNameTitle);
  EXPECT_FALSE(SubPanelBase::isOpenedPanels());
  EXPECT_THAT(Texts(), IsEmpty());
}

using ItemSelectableFrameTest = EngineTest;

TEST_F(ItemSelectableFrameTest, HoldsAChoiceUntilItIsRemovedAndCanBeLocked) {
  Ref<ItemSelectableFrame> slot;
  // The name looks like a rich text tag on purpose: it has to be shown as written and not be taken
  // for markup.
  const auto pick = [&] { slot->SetSelectItem(7, "<size=9>"); };
  Load(Make<ItemSelectableFrame>("なし", Unowned(pick)).Into(slot));
  Tap("@selectButton");
  EXPECT_TRUE(Shows("<size=9>"));

  // Locking stops both choosing and removing but keeps the current choice.
  slot->SetSelecterEnable(false);
  EXPECT_FALSE(CanTap("@selectButton") || CanTap("@removeButton"));
  EXPECT_EQ(slot->CurrentItemID(), 7);

  slot->SetSelecterEnable(true);
  Tap("@removeButton");
  // Id 0 together with the label given at construction stands for no choice.
  EXPECT_EQ(slot->CurrentItemID(), 0);
  EXPECT_EQ(slot->CurrentItemName(), "なし");
}

}  // namespace
}  // namespace dovra
