/*
 * Checks the linked master tables: how rows form trees and groups, how lookups treat unknown keys,
 * and what a failed or repeated load leaves behind. The lookups are static members of MasterData,
 * so all the tests read one shared set of tables. Most tests query it straight away and rely on
 * the fixture's base to have it in place. The last two load other JSON themselves and compare what
 * a lookup then finds with what was there before.
 */
#include "content/master/master_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/master/prize_rarity.h"
#include "support/test_master_data.h"

namespace dovra {
namespace {

using ConstSetting::RecipeType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// GoogleTest builds a new fixture object for each test, so the data helper it inherits from lives
// for exactly one test.
struct MasterDataTest : testing::Test, TestMasterData {};

// Keeps order and duplicates, so an ElementsAre on the result checks the order of the records too.
// It works for any range of pointer-like elements whose target has an id.
std::vector<int> Ids(const auto& records) {
  std::vector<int> ids;
  for (const auto& record : records) ids.push_back(record->id);
  return ids;
}

// Sub-category 13 comes before 10, which shows that the links are not sorted by id.
TEST_F(MasterDataTest, LinksTheCategoryTreeInRowOrder) {
  EXPECT_THAT(Ids(MasterData::GetMasterItemCategory(1)->SubCategorys()), ElementsAre(13, 10));
  EXPECT_THAT(Ids(MasterData::GetMasterItemSubCategory(10)->Items()), ElementsAre(1, 2));

  // The furniture category lists the furniture's categories, not its own sub-category 26.
  EXPECT_THAT(Ids(MasterData::GetMasterItemCategory(4)->SubCategorys()), ElementsAre(2, 1));
  // The sub-category can still be looked up by its id; it is just absent from the list above.
  EXPECT_TRUE(MasterData::GetMasterItemSubCategory(26));
  const auto storage = MasterData::GetMasterFurnitureItemCategory(2);
  EXPECT_THAT(Ids(storage->SubCategorys()), ElementsAre(4));
  EXPECT_THAT(Ids(storage->Items()), ElementsAre(50));
  EXPECT_THAT(Ids(MasterData::GetMasterFurnitureItemSubCategory(3)->Items()), ElementsAre(1));

  // Its sub-category does not exist.
  EXPECT_EQ(MasterData::GetStackItemName(3), "お香");
}

// An id is unique only within its own table: 1 is the bread among the stack items and the bed
// among the furniture, so a lookup has to know the kind as well.
TEST_F(MasterDataTest, KeepsFurnitureAndStackItemsOfOneIdApart) {
  const auto bread = MasterData::GetStackItemData(1);
  const auto bed = MasterData::GetFurnitureItemData(1);
  // AsFurniture goes by the kind of the record: it gives null for the bread and the very same
  // object for the bed, although both have id 1.
  EXPECT_FALSE(AsFurniture(bread));
  EXPECT_EQ(AsFurniture(bed), bed);
  EXPECT_EQ(bed->mst_item_subcategory_id, 3);
  EXPECT_EQ(bed->mst_item_effect_group_id, 30);
  // Furniture 50 exists, as the category tree shows, but the stack item lookup must not find it.
  EXPECT_FALSE(MasterData::GetStackItemData(50));

  // The shop list follows the kind of the record passed in. With the id alone, the bread and the
  // bed would share one list.
  EXPECT_THAT(Ids(*MasterData::GetShopDataList(*bread)), ElementsAre(1, 2));
  EXPECT_EQ(MasterData::GetShopDataList(*bed)->at(0)->purchase_zec, 300);

  using ConstSetting::GachaLineUpType;
  // The monster rarity is 5 in each call, so a result of 5 can be told from a rarity looked up on
  // an item.
  const auto rarity = [](GachaLineUpType type, int item_id) {
    return Rarity({.type = type, .monster_rarity = 5, .item_id = item_id});
  };
  // Item 1 gives 2 as a stack item and 3 as furniture. Id 50 is no stack item and gives 0 instead
  // of failing, and for a monster the item id plays no part.
  EXPECT_EQ(rarity(GachaLineUpType::StackItem, 1), 2);
  EXPECT_EQ(rarity(GachaLineUpType::FurnitureItem, 1), 3);
  EXPECT_EQ(rarity(GachaLineUpType::StackItem, 50), 0);
  EXPECT_EQ(rarity(GachaLineUpType::Monster, 1), 5);
}

TEST_F(MasterDataTest, GroupsEffectsByFunctionAndLevel) {
  EXPECT_THAT(Ids(MasterData::GetStackItemEffectsForItemID(12)->Get(200)), ElementsAre(1, 3, 4));
  // In the order of the effect groups, and once for a group that uses the function thrice.
  EXPECT_THAT(Ids(MasterData::GetStackItemsForFunction(200)), ElementsAre(12, 11));
  // Function 304 has effects but no record.
  EXPECT_TRUE(MasterData::GetStackItemEffectsForItemID(3)->contains(304));
  EXPECT_THAT(MasterData::GetStackItemsForFunction(304), IsEmpty());

  // The second argument is the level. Group 30 has effects 1 and 2 at level 0 and effect 3 at
  // level 1; a level without effects gives null, not an empty group.
  EXPECT_THAT(Ids(MasterData::GetFurnitureItemEffects(30, 0)->Get(1)), ElementsAre(1, 2));
  EXPECT_THAT(Ids(MasterData::GetFurnitureItemEffects(30, 1)->Get(1)), ElementsAre(3));
  EXPECT_FALSE(MasterData::GetFurnitureItemEffects(30, 2));
  // The group uses function 1 on two levels but is listed once.
  EXPECT_THAT(MasterData::FurnitureFunctions().Get(1)->EffectGroups, ElementsAre(30));
}

// A product whose recipe no item names still has an entry with an empty list, so a missing key and
// an empty list mean different things.
TEST_F(MasterDataTest, ListsTheRecipeItemsOfEachProduct) {
  // Two recipes make the bed, and item 12 names its recipe twice. No item names the soup's.
  EXPECT_THAT(MasterData::MakeToRecipeItemIDs(),
              ElementsAre(Pair("2-1-0", ElementsAre(11, 12, 12)), Pair("1-2-0", IsEmpty())));
  // The last part of the key is the level: the bed at level 1 is a product of its own, apart from
  // "2-1-0" above.
  EXPECT_THAT(MasterData::StrengthenRecipeItemList(), ElementsAre(Pair("2-1-1", ElementsAre(13))));
  EXPECT_THAT(MasterData::DisintegrateRecipeItemList(),
              ElementsAre(Pair("1-1-0", ElementsAre(13))));
}

// Needs no fixture, because the key is built from the arguments alone.
TEST(MstRecipeDataTest, SearchKeysJoinTypeIdAndLevel) {
  using ConstSetting::ItemType;
  EXPECT_EQ(MstRecipeData::MakeSearchKey(ItemType::Furniture, 1, 0), "2-1-0");
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal. Its
  // minus sign follows the separator, hence the double dash in the key.
  EXPECT_EQ(MstRecipeData::MakeSearchKey(ItemType{}, -2147483647 - 1, 2147483647),
            "0--2147483648-2147483647");
}

TEST_F(MasterDataTest, FindsTheRecipesOfAnItemByType) {
  const auto recipes = [](int item_id, RecipeType type) {
    return MasterData::GetRecipesForItem(*MasterData::GetStackItemData(item_id), type);
  };
  // Recipe id 7 occurs in more than one table, so the type is needed to pick the right record.
  const auto strengthen = MasterData::GetRecipeData(7, RecipeType::Strengthen);
  const auto disintegrate = MasterData::GetRecipeData(7, RecipeType::Disintegrate);
  EXPECT_THAT(Ids(recipes(12, RecipeType::All)), ElementsAre(8));
  EXPECT_THAT(recipes(13, RecipeType::All), ElementsAre(strengthen, disintegrate));
  EXPECT_THAT(recipes(13, RecipeType::Disintegrate), ElementsAre(disintegrate));
  // A type without a table matches nothing here, whereas GetRecipeData falls back to the make
  // recipes, as the check with type 7 shows.
  EXPECT_THAT(recipes(13, RecipeType{4}), IsEmpty());

  // The table decides the type, whatever the row says.
  EXPECT_EQ(MasterData::GetRecipeData(7, RecipeType{7})->Type, RecipeType::Make);
  EXPECT_EQ(disintegrate->Type, RecipeType::Disintegrate);
  EXPECT_EQ(MasterData::RecipeMaterials().Get(1).at(1)->Type, ConstSetting::MaterialType::Material);
}

TEST_F(MasterDataTest, ReadsTheOtherTables) {
  EXPECT_EQ(MasterData::GetMonsterGenusName(1), "魔獣");
  // An unknown genus gives an empty name, so a caller need not check for a missing record first.
  EXPECT_EQ(MasterData::GetMonsterGenusName(2), "");
  EXPECT_EQ(MasterData::MonsterAttributes().Get(1)->battle_skills.at(0).name, "火の粉");
  // The parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(MasterData::GetMasterFurnitureShapeData(6)->resources.at(0).size, (Vec3{2, 2, 1}));
  EXPECT_THAT(MasterData::GetExplorationPlacesData(1)->limit_species, ElementsAre(2));
  EXPECT_EQ(MasterData::GetQuestData(1)->priod_date, "");
  EXPECT_EQ(MasterData::GetQuestData(2)->PriodDate(), DateTime(2024, 7, 1));
  EXPECT_THAT(Ids(*MasterData::GetQuestRewardsData(1)), ElementsAre(1, 2));
  EXPECT_EQ(MasterData::GetQuestMissionValueData(5)->at(0)->targetId, 1);
  EXPECT_EQ(MasterData::Styles().begin()->second->name, "魔女");
  EXPECT_EQ(MasterData::ExperienceData().Get(2).Get(2), 45);
  EXPECT_EQ(MasterData::Products().Get(2).Get(1)->vel, 12);
  // The largest unsigned 32-bit value must get through parsing although it does not fit a signed
  // int.
  EXPECT_EQ(MasterData::AssetVersions().at(0).android_crc, 0xFFFFFFFFu);
}

TEST_F(MasterDataTest, AFailedLoadIsReportedAndKeepsTheLastGoodTables) {
  // In turn: no text, JSON cut short, an id that is no number, a repeated id, a repeat in a later
  // table after a good first one, one level under two ids, and a repeated product.
  for (const char* faulty :
       {"", R"({"itemData": [{"id": 9})", R"({"itemData": [{"id": "nine"}]})",
        R"({"itemData": [{"id": 9}, {"id": 9}]})",
        R"({"itemData": [{"id": 9}], "shopStackItemData": [{"id": 1}, {"id": 1}]})",
        R"({"experienceData": [{"id": 1, "level": 2}, {"id": 2, "level": 2}]})",
        R"({"productsData": [{"id": 1, "store_type": 1}, {"id": 1, "store_type": 1}]})"}) {
    SCOPED_TRACE(faulty);
    // Each round needs a good load first, because the failed one before it has left isInit false.
    ASSERT_TRUE(MasterData::Load(kTestMasterJson));
    ASSERT_TRUE(MasterData::isInit());
    EXPECT_FALSE(MasterData::Load(faulty));
    // isInit tells how the last load went, not whether there are tables: it is false while the old
    // bread can still be read.
    EXPECT_FALSE(MasterData::isInit());
    EXPECT_EQ(MasterData::GetStackItemName(1), "パン");
    // In the fifth text the item table itself is fine and only a later table fails. Finding item 9
    // would mean that tables are replaced one by one instead of all together.
    EXPECT_FALSE(MasterData::GetStackItemData(9));
  }
}

// The handles are taken before the reload and read after it, as a screen that stays open would do.
TEST_F(MasterDataTest, WhatAScreenHoldsSurvivesAReload) {
  const auto category = MasterData::GetMasterItemCategory(1);
  const auto rewards = MasterData::GetQuestRewardsData(1);
  ASSERT_TRUE(MasterData::Load(R"({"itemData": [{"id": 1, "name": "新しいパン"}]})"));

  EXPECT_EQ(MasterData::GetStackItemName(1), "新しいパン");
  // A load replaces every table, so one that the new JSON leaves out ends up empty instead of
  // keeping its old rows.
  EXPECT_FALSE(MasterData::GetQuestRewardsData(1));
  // The held category still reaches its own old tree: at(1) is sub-category 10, whose first item
  // is the bread under its old name, while a fresh lookup gives the new one.
  EXPECT_EQ(category->SubCategorys().at(1)->Items().at(0)->name, "パン");
  EXPECT_EQ(rewards->at(0)->amount, 100);
}

}  // namespace
}  // namespace dovra
