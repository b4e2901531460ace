#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/master/master_indexes.h"
#include "core/const_setting.h"

namespace dovra {

// The game's static tables. Before the first load they are empty.
class MasterData {
 public:
  // What a lookup gives: null when nothing has the id. It stays valid through later loads.
  template <class T>
  using Found = std::shared_ptr<const T>;

  // Replaces the tables by those of the JSON text, in which a missing table is an empty one. When
  // the text is unreadable or repeats an id, this logs why, keeps the tables of the last good load
  // and gives false.
  // With room after the text in its buffer (`readable_after` as for JsonDocument), as a deciphered
  // archive has, the text is parsed where it lies.
  static bool Load(std::string_view json, size_t readable_after = 0);
  // Whether the latest load succeeded.
  static bool isInit();
  // For a load that fails before it has a text to read.
  static void MarkLoadFailed();
  // Forgets everything, as before the first load.
  static void Reset();

  static Found<MstItemData> GetStackItemData(int mst_item_id);
  static Found<MstFurnitureItemData> GetFurnitureItemData(int mst_item_id);
  static Found<MstItemCategory> GetMasterItemCategory(int id);
  static Found<MstItemSubCategory> GetMasterItemSubCategory(int id);
  static Found<MstFurnitureItemCategory> GetMasterFurnitureItemCategory(int id);
  static Found<MstFurnitureItemSubCategory> GetMasterFurnitureItemSubCategory(int id);
  static Found<MstFurnitureShapesData> GetMasterFurnitureShapeData(int id);
  static Found<MstExplorationPlaceData> GetExplorationPlacesData(int id);
  static Found<MstRoomFunctionData> GetRoomFunctionData(int id);
  static Found<MstQuestData> GetQuestData(int id);
  static Found<MstQuestMissionTypeData> GetQuestMissionTypeData(int id);
  // Any type but Strengthen and Disintegrate looks among the make recipes.
  static Found<MstRecipeData> GetRecipeData(int mst_recipe_id, ConstSetting::RecipeType type);

  // The empty text when nothing has the id.
  static std::string GetStackItemName(int mst_item_id);
  static std::string GetMonsterSpeciesName(int mst_species_id);
  static std::string GetMonsterGenusName(int mst_species_id);
  static std::string GetMonsterDescription(int mst_species_id);

  // Effects by function id.
  static Found<PooledGroups<MstItemEffectData>> GetStackItemEffects(int group_id);
  static Found<PooledGroups<MstItemEffectData>> GetStackItemEffectsForItemID(int mst_item_id);
  static Found<PooledGroups<MstFurnitureEffectData>> GetFurnitureItemEffects(int group_id,
                                                                             int level);

  static Found<RecordList<MstShopData>> GetShopDataList(const MstItemData& item);
  static Found<Records<const MstQuestRewardsData>> GetQuestRewardsData(int group_id);
  static Found<Records<const MstQuestMissionValueData>> GetQuestMissionValueData(int group_id);

  // The recipes that the item's effects name, each once: make, then strengthen, then disintegrate.
  static Records<const MstRecipeData> GetRecipesForItem(const MstItemData& item,
                                                        ConstSetting::RecipeType type);
  // The stack items that have an effect of the function.
  static Records<const MstItemData> GetStackItemsForFunction(int mst_item_function_id);

  // The indexes themselves (see MasterIndexes). These references last until the next load.
  static const auto& ItemCategorys() { return indexes().ItemCategorys; }
  static const auto& ItemSubCategorys() { return indexes().ItemSubCategorys; }
  static const auto& Items() { return indexes().Items; }
  static const auto& ItemsForEffects() { return indexes().ItemsForEffects; }
  static const auto& ItemEffects() { return indexes().ItemEffects; }
  static const auto& ItemFunctions() { return indexes().ItemFunctions; }
  static const auto& FurnitureCategorys() { return indexes().FurnitureCategorys; }
  static const auto& FurnitureSubCategorys() { return indexes().FurnitureSubCategorys; }
  static const auto& FurnitureItems() { return indexes().FurnitureItems; }
  static const auto& FurnitureShapes() { return indexes().FurnitureShapes; }
  static const auto& FurnitureEffects() { return indexes().FurnitureEffects; }
  static const auto& FurnitureFunctions() { return indexes().FurnitureFunctions; }
  static const auto& RoomFunctions() { return indexes().RoomFunctions; }
  static const auto& MakeRecipes() { return indexes().MakeRecipes; }
  static const auto& StrengthenRecipes() { return indexes().StrengthenRecipes; }
  static const auto& DisintegrateRecipes() { return indexes().DisintegrateRecipes; }
  static const auto& MakeToRecipeItemIDs() { return indexes().MakeToRecipeItemIDs; }
  static const auto& StrengthenRecipeItemList() { return indexes().StrengthenRecipeItemList; }
  static const auto& DisintegrateRecipeItemList() { return indexes().DisintegrateRecipeItemList; }
  static const auto& RecipeBaseMaterials() { return indexes().RecipeBaseMaterials; }
  static const auto& RecipeMaterials() { return indexes().RecipeMaterials; }
  static const auto& RecipeDifficulty() { return indexes().RecipeDifficulty; }
  static const auto& MonsterGenus() { return indexes().MonsterGenus; }
  static const auto& MonsterSpecies() { return indexes().MonsterSpecies; }
  static const auto& MonsterAttributes() { return indexes().MonsterAttributes; }
  static const auto& ExperienceData() { return indexes().ExperienceData; }
  static const auto& ExplorationPlaces() { return indexes().ExplorationPlaces; }
  static const auto& ShopStackItemsShopID() { return indexes().ShopStackItemsShopID; }
  static const auto& ShopFurnitureItemsShopID() { return indexes().ShopFurnitureItemsShopID; }
  static const auto& ShopStackItemsMstID() { return indexes().ShopStackItemsMstID; }
  static const auto& ShopFurnitureItemsMstID() { return indexes().ShopFurnitureItemsMstID; }
  static const auto& Products() { return indexes().Products; }
  static const auto& Quests() { return indexes().Quests; }
  static const auto& QuestRewards() { return indexes().QuestRewards; }
  static const auto& QuestMissionTypes() { return indexes().QuestMissionTypes; }
  static const auto& QuestMissionValues() { return indexes().QuestMissionValues; }
  static const auto& PostCategorys() { return indexes().PostCategorys; }
  static const auto& Styles() { return indexes().Styles; }
  static const auto& DiaryTypes() { return indexes().DiaryTypes; }
  static const auto& AssetVersions() { return indexes().AssetVersions; }

 private:
  static const MasterIndexes& indexes();
};

}  // namespace dovra
