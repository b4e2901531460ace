/*
 * Checks the rows a store builds for held items: which ones a query lists, in what order and with
 * what counts. Shown turns rows into short text, so one matcher covers names, counts and order
 * together. The later tests change the stock through the store, then look again at rows or recipe
 * checks made from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/format.h"
#include "support/test_store.h"

namespace dovra {
namespace {

using ConstSetting::ItemType;
using ConstSetting::RecipeType;
using testing::ElementsAre;
using testing::IsEmpty;

// Test bodies reach the store as an inherited member. gtest constructs a new fixture for each
// test.
struct ItemRowsTest : testing::Test, TestStore {};

// Each row as "name free/all".
std::vector<std::string> Shown(const ItemRows& rows) {
  std::vector<std::string> lines;
  for (const ItemPossessionData& row : rows) {
    // The counts are asked for here, at print time, so rows kept across a stock change show the
    // numbers of that moment.
    lines.push_back(
        Format("{0} {1}/{2}", row.ItemName(), row.PossessionFreeNum(), row.PossessionNum()));
  }
  return lines;
}

TEST_F(ItemRowsTest, ListsHaveARowForEachHeldStackAndFurnitureLevel) {
  const Records<const MstItemSubCategory> tabs = {MasterData::GetMasterItemSubCategory(10),
                                                  MasterData::GetMasterItemSubCategory(20),
                                                  MasterData::GetMasterFurnitureItemSubCategory(3),
                                                  MasterData::GetMasterFurnitureItemCategory(2)};
  EXPECT_THAT(Shown(store.GetItemPossessionDataList(tabs)),
              ElementsAre("パン 3/3", "スープ 1/1", "寝台 2/3", "寝台 +2 1/1", "宝箱 0/1"));
  // The sell list drops スープ, although one is free, as well as 宝箱, of which none is free.
  EXPECT_THAT(Shown(store.GetSellItemPossessionData(tabs)),
              ElementsAre("パン 3/3", "寝台 2/3", "寝台 +2 1/1"));

  EXPECT_THAT(Shown(store.GetItemPossessionDataForFunction(200)), ElementsAre("寝台の図 1/1"));
  EXPECT_THAT(Shown(store.GetRecipesForMakeItem(ItemType::Furniture, 1, 0)),
              ElementsAre("寝台の図 1/1"));
  // The type counts along with the id: furniture 1 has a recipe, stack item 1 has none.
  EXPECT_THAT(store.GetRecipesForMakeItem(ItemType::Stack, 1, 0), IsEmpty());
}

TEST_F(ItemRowsTest, TheLayoutEditorsTabsSkipMissingCategories) {
  store.AddStackItemData(4, 1);
  EXPECT_THAT(Shown(store.GetLayoutItemsForAllCategoty(store.GetLayoutStackItemCategory())),
              ElementsAre("木の床 1/1"));
  EXPECT_THAT(Shown(store.GetLayoutItemsForAllCategoty(store.GetLayoutFurnitureCategory())),
              ElementsAre("宝箱 0/1", "寝台 2/3", "寝台 +2 1/1"));
}

TEST_F(ItemRowsTest, ARowFollowsTheStoreDownToZero) {
  // value() throws on an empty optional, so a level that nobody holds, here 3, must still give a
  // row, with 0/0.
  const ItemRows rows = {store.GetItemPossessionData(ItemType::Stack, 1, 0).value(),
                         store.GetItemPossessionData(ItemType::Furniture, 1, 2).value(),
                         store.GetItemPossessionData(ItemType::Furniture, 1, 3).value()};
  store.AddStackItemData(1, -1);
  EXPECT_THAT(Shown(rows), ElementsAre("パン 2/2", "寝台 +2 1/1", "寝台 +3 0/0"));

  store.AddStackItemData(1, -2);
  store.DeleteFurnitureItemData(104);
  EXPECT_THAT(Shown(rows), ElementsAre("パン 0/0", "寝台 +2 0/0", "寝台 +3 0/0"));

  // These ids give no row at all, unlike the unheld level above.
  EXPECT_FALSE(store.GetItemPossessionData(ItemType::Stack, 50, 0));
  EXPECT_FALSE(store.GetItemPossessionData(ItemType::Furniture, 2, 0));
}

TEST_F(ItemRowsTest, EachTypeOfRecipeNeedsItsOwnMaterials) {
  // Whether the make, the strengthen and the disintegrate recipe can be started.
  const auto possible = [&] {
    std::vector<bool> results;
    for (const auto type : {RecipeType::Make, RecipeType::Strengthen, RecipeType::Disintegrate}) {
      results.push_back(store.CheckRecipeMaterials(*MasterData::GetRecipeData(7, type)));
    }
    return results;
  };
  const auto usable = [&](int id) {
    return store.CheckRacipeItemMakes(*MasterData::GetStackItemData(id));
  };
  EXPECT_THAT(possible(), ElementsAre(true, true, true));
  EXPECT_FALSE(usable(12));  // its material group does not exist
  EXPECT_FALSE(usable(1));   // no recipe item

  // One unit less of item 2 stops making and strengthening, while disintegrating goes on.
  store.AddStackItemData(2, -1);
  EXPECT_THAT(possible(), ElementsAre(false, false, true));
  EXPECT_TRUE(usable(13));

  // A placed bed is no base material.
  store.AddStackItemData(2, 1);
  // Item 2 is back at its old count, so what fails now is due to piece 102 alone.
  store.PutFunitureListData(*store.GetFurnitureData(102));
  EXPECT_THAT(possible(), ElementsAre(true, false, false));
  EXPECT_FALSE(usable(13));
}

}  // namespace
}  // namespace dovra
