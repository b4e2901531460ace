#pragma once

#include <string>
#include <vector>

#include "content/master/mst_exploration.h"
#include "content/master/mst_furniture.h"
#include "content/master/mst_item.h"
#include "content/master/mst_misc.h"
#include "content/master/mst_monster.h"
#include "content/master/mst_quest.h"
#include "content/master/mst_recipe.h"
#include "content/master/mst_shop.h"
#include "net/records.h"
#include "platform/ordered_map.h"

namespace dovra {

// Lists of records by a key that they share.
template <class T>
using RecordGroups = OrderedMap<int, Records<const T>>;

// The ids of the recipe items for each product, by MstRecipeData::MakeSearchKey.
using RecipeItemIndex = OrderedMap<std::string, std::vector<int>>;

// Everything that one load of the master data builds. Maps and lists keep the order of the rows,
// and a RecordMap is keyed by the record's id.
struct MasterIndexes {
  RecordMap<const MstItemCategory> ItemCategorys;
  RecordMap<const MstItemSubCategory> ItemSubCategorys;
  RecordMap<const MstItemData> Items;
  RecordGroups<MstItemData> ItemsForEffects;                     // by effect group
  OrderedMap<int, RecordGroups<MstItemEffectData>> ItemEffects;  // by group, then function
  RecordMap<const MstItemFunctionData> ItemFunctions;

  RecordMap<const MstFurnitureItemCategory> FurnitureCategorys;
  RecordMap<const MstFurnitureItemSubCategory> FurnitureSubCategorys;
  RecordMap<const MstFurnitureItemData> FurnitureItems;
  RecordMap<const MstFurnitureShapesData> FurnitureShapes;
  // By group, then level, then function.
  OrderedMap<int, OrderedMap<int, RecordGroups<MstFurnitureEffectData>>> FurnitureEffects;
  RecordMap<const MstFurnitureFunctionData> FurnitureFunctions;
  RecordMap<const MstRoomFunctionData> RoomFunctions;

  RecordMap<const MstRecipeData> MakeRecipes;
  RecordMap<const MstRecipeData> StrengthenRecipes;
  RecordMap<const MstRecipeData> DisintegrateRecipes;
  RecipeItemIndex MakeToRecipeItemIDs;
  RecipeItemIndex StrengthenRecipeItemList;
  RecipeItemIndex DisintegrateRecipeItemList;
  RecordGroups<MstRecipeMaterial> RecipeBaseMaterials;  // by material group
  RecordGroups<MstRecipeMaterial> RecipeMaterials;      // by material group
  RecordMap<const MstRecipeDifficulty> RecipeDifficulty;

  RecordMap<const MstMonsterGenusData> MonsterGenus;
  RecordMap<const MstMonsterSpeciesData> MonsterSpecies;
  RecordMap<const MstMonsterAttributeData> MonsterAttributes;
  OrderedMap<int, OrderedMap<int, int>> ExperienceData;  // by group, then level
  RecordMap<const MstExplorationPlaceData> ExplorationPlaces;

  RecordMap<const MstShopData> ShopStackItemsShopID;
  RecordMap<const MstShopData> ShopFurnitureItemsShopID;
  RecordGroups<MstShopData> ShopStackItemsMstID;              // by item
  RecordGroups<MstShopData> ShopFurnitureItemsMstID;          // by item
  OrderedMap<int, RecordMap<const MstProductData>> Products;  // by store type, then id

  RecordMap<const MstQuestData> Quests;
  RecordGroups<MstQuestRewardsData> QuestRewards;  // by reward group
  RecordMap<const MstQuestMissionTypeData> QuestMissionTypes;
  RecordGroups<MstQuestMissionValueData> QuestMissionValues;  // by goal group

  RecordMap<const MstPostCategoryData> PostCategorys;
  RecordMap<const MstStyleData> Styles;
  RecordMap<const MstDiaryTypeData> DiaryTypes;
  std::vector<MstAssetVersions> AssetVersions;
};

}  // namespace dovra
