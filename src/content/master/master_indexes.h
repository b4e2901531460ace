#pragma once

#include <memory_resource>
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

// The same for the groups that a load makes by the thousand: their lists come from the memory
// resource of their map, as its nodes do.
template <class T>
using RecordList = std::pmr::vector<std::shared_ptr<const T>>;
template <class T>
using PooledGroups = OrderedMap<int, RecordList<T>>;

// The ids of the recipe items for each product, by MstRecipeData::MakeSearchKey.
using RecipeItemIndex = OrderedMap<std::string, std::pmr::vector<int>>;

// Everything that one load of the master data builds. Maps and lists keep the order of the rows,
// and a RecordMap is keyed by the record's id.
//
// The nodes of all the maps, and the pooled lists, come from one arena, which goes with the
// indexes: a load makes tens of thousands of them and none is erased.
struct MasterIndexes {
  std::pmr::monotonic_buffer_resource arena;
  MasterIndexes() = default;
  // With room for `bytes` of nodes before the arena grows.
  explicit MasterIndexes(std::size_t bytes) : arena(bytes) {}

  RecordMap<const MstItemCategory> ItemCategorys{&arena};
  RecordMap<const MstItemSubCategory> ItemSubCategorys{&arena};
  RecordMap<const MstItemData> Items{&arena};
  PooledGroups<MstItemData> ItemsForEffects{&arena};                     // by effect group
  OrderedMap<int, PooledGroups<MstItemEffectData>> ItemEffects{&arena};  // by group, then function
  RecordMap<const MstItemFunctionData> ItemFunctions{&arena};

  RecordMap<const MstFurnitureItemCategory> FurnitureCategorys{&arena};
  RecordMap<const MstFurnitureItemSubCategory> FurnitureSubCategorys{&arena};
  RecordMap<const MstFurnitureItemData> FurnitureItems{&arena};
  RecordMap<const MstFurnitureShapesData> FurnitureShapes{&arena};
  // By group, then level, then function.
  OrderedMap<int, OrderedMap<int, PooledGroups<MstFurnitureEffectData>>> FurnitureEffects{&arena};
  RecordMap<const MstFurnitureFunctionData> FurnitureFunctions{&arena};
  RecordMap<const MstRoomFunctionData> RoomFunctions{&arena};

  RecordMap<const MstRecipeData> MakeRecipes{&arena};
  RecordMap<const MstRecipeData> StrengthenRecipes{&arena};
  RecordMap<const MstRecipeData> DisintegrateRecipes{&arena};
  RecipeItemIndex MakeToRecipeItemIDs{&arena};
  RecipeItemIndex StrengthenRecipeItemList{&arena};
  RecipeItemIndex DisintegrateRecipeItemList{&arena};
  RecordGroups<MstRecipeMaterial> RecipeBaseMaterials{&arena};  // by material group
  RecordGroups<MstRecipeMaterial> RecipeMaterials{&arena};      // by material group
  RecordMap<const MstRecipeDifficulty> RecipeDifficulty{&arena};

  RecordMap<const MstMonsterGenusData> MonsterGenus{&arena};
  RecordMap<const MstMonsterSpeciesData> MonsterSpecies{&arena};
  RecordMap<const MstMonsterAttributeData> MonsterAttributes{&arena};
  OrderedMap<int, OrderedMap<int, int>> ExperienceData{&arena};  // by group, then level
  RecordMap<const MstExplorationPlaceData> ExplorationPlaces{&arena};

  RecordMap<const MstShopData> ShopStackItemsShopID{&arena};
  RecordMap<const MstShopData> ShopFurnitureItemsShopID{&arena};
  PooledGroups<MstShopData> ShopStackItemsMstID{&arena};              // by item
  PooledGroups<MstShopData> ShopFurnitureItemsMstID{&arena};          // by item
  OrderedMap<int, RecordMap<const MstProductData>> Products{&arena};  // by store type, then id

  RecordMap<const MstQuestData> Quests{&arena};
  RecordGroups<MstQuestRewardsData> QuestRewards{&arena};  // by reward group
  RecordMap<const MstQuestMissionTypeData> QuestMissionTypes{&arena};
  RecordGroups<MstQuestMissionValueData> QuestMissionValues{&arena};  // by goal group

  RecordMap<const MstPostCategoryData> PostCategorys{&arena};
  RecordMap<const MstStyleData> Styles{&arena};
  RecordMap<const MstDiaryTypeData> DiaryTypes{&arena};
  std::vector<MstAssetVersions> AssetVersions;
};

}  // namespace dovra
