/*
 * Carries the master data from its JSON text to the indexes, one vector of rows per table. Parse
 * has ReadJson fill the struct, and Fields tells the reader which JSON name goes into which
 * vector. MasterIndexBuilder::Build then takes the struct by value and moves the rows out of it,
 * so the tables are a stage on the way and not a store to look things up in. No keys are checked
 * here; a repeated id shows up only in Build.
 */
#pragma once

#include <string_view>
#include <vector>

#include "content/master/master_indexes.h"

namespace dovra {

// The master data as its JSON text has it.
struct MasterTables {
  std::vector<MstItemCategory> itemCategory;
  std::vector<MstItemSubCategory> itemSubCategory;
  std::vector<MstItemData> itemData;
  // Rows are grouped by `group_id` and function, and their own ids are not checked for repeats.
  std::vector<MstItemEffectData> itemEffectData;
  std::vector<MstItemFunctionData> itemFunctionData;
  std::vector<MstFurnitureItemData> furnitureItemData;
  std::vector<MstFurnitureItemCategory> furnitureItemCategory;
  std::vector<MstFurnitureItemSubCategory> furnitureItemSubCategory;
  std::vector<MstFurnitureShapesData> furnitureShapesData;
  std::vector<MstFurnitureEffectData> furnitureEffectData;
  std::vector<MstFurnitureFunctionData> furnitureFunctionData;
  std::vector<MstRoomFunctionData> roomFunctionData;
  // The three recipe tables share a row type. The builder marks each row's Type by the table it
  // came from and keeps a map for each, so an id may occur once in each table.
  std::vector<MstRecipeData> makeRecipeData;
  std::vector<MstRecipeData> strengthenRecipeData;
  std::vector<MstRecipeData> disintegrateRecipeData;
  // As with recipes, the table decides the Type, so a row in the wrong one of these two becomes
  // the wrong kind of material.
  std::vector<MstRecipeMaterial> baseMaterialItemData;
  std::vector<MstRecipeMaterial> materialItemData;
  std::vector<MstRecipeDifficulty> recipeDifficultyData;
  std::vector<MstMonsterSpeciesData> monsterSpeciesData;
  std::vector<MstMonsterGenusData> monsterGenusData;
  std::vector<MstMonsterAttributeData> monsterAttributeData;
  std::vector<MstShopData> shopStackItemData;
  std::vector<MstShopData> shopFurnitureItemData;
  std::vector<MstExplorationPlaceData> explorationPlaceData;
  std::vector<MstPostCategoryData> postCategoryData;
  std::vector<MstQuestData> questData;
  std::vector<MstQuestRewardsData> questRewardsData;
  std::vector<MstQuestMissionTypeData> questMissionTypeData;
  std::vector<MstQuestMissionValueData> questMissionValueData;
  std::vector<MstStyleData> styleData;
  std::vector<MstExperienceData> experienceData;
  std::vector<MstDiaryTypeData> diaryTypesData;
  std::vector<MstProductData> productsData;
  std::vector<MstAssetVersions> assetVersionData;

  // Throws a DataError when the text is unreadable.
  // `readable_after` as for JsonDocument.
  static MasterTables Parse(std::string_view json, size_t readable_after = 0);

  // A new table needs a line here besides its vector, and a step in MasterIndexBuilder; without
  // the line the vector just stays empty. The strings are the names in the JSON, so renaming a
  // member must not change them.
  void Fields(auto& field) {
    field("itemCategory", itemCategory);
    field("itemSubCategory", itemSubCategory);
    field("itemData", itemData);
    field("itemEffectData", itemEffectData);
    field("itemFunctionData", itemFunctionData);
    field("furnitureItemData", furnitureItemData);
    field("furnitureItemCategory", furnitureItemCategory);
    field("furnitureItemSubCategory", furnitureItemSubCategory);
    field("furnitureShapesData", furnitureShapesData);
    field("furnitureEffectData", furnitureEffectData);
    field("furnitureFunctionData", furnitureFunctionData);
    field("roomFunctionData", roomFunctionData);
    field("makeRecipeData", makeRecipeData);
    field("strengthenRecipeData", strengthenRecipeData);
    field("disintegrateRecipeData", disintegrateRecipeData);
    field("baseMaterialItemData", baseMaterialItemData);
    field("materialItemData", materialItemData);
    field("recipeDifficultyData", recipeDifficultyData);
    field("monsterSpeciesData", monsterSpeciesData);
    field("monsterGenusData", monsterGenusData);
    field("monsterAttributeData", monsterAttributeData);
    field("shopStackItemData", shopStackItemData);
    field("shopFurnitureItemData", shopFurnitureItemData);
    field("explorationPlaceData", explorationPlaceData);
    field("postCategoryData", postCategoryData);
    field("questData", questData);
    field("questRewardsData", questRewardsData);
    field("questMissionTypeData", questMissionTypeData);
    field("questMissionValueData", questMissionValueData);
    field("styleData", styleData);
    field("experienceData", experienceData);
    field("diaryTypesData", diaryTypesData);
    field("productsData", productsData);
    field("assetVersionData", assetVersionData);
  }
};

}  // namespace dovra
