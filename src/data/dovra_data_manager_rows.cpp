/*
 * Joins master items with what the player holds of them and answers from that which rows a list
 * shows and which recipes can be carried out. The list methods gather master items in different
 * ways and pass them to AppendHeldRows, which leaves out what is not held. The recipe checks
 * instead use GetItemPossessionData, which also gives a row for a known item that the player
 * lacks. Nothing here changes the store.
 */
#include <algorithm>

#include "content/master/master_data.h"
#include "data/dovra_data_manager.h"

namespace dovra {

using ConstSetting::ItemType;
using ConstSetting::RecipeType;

// A stack gives one row and furniture one row for each level held: a chair held at levels 0 and 2
// gives two. An item without a held record adds nothing. Rows are appended, so a caller can gather
// several lists in one result.
void DovraDataManager::AppendHeldRows(const Records<const MstItemData>& items,
                                      ItemRows& rows) const {
  for (const auto& item : items) {
    if (!item->FurnitureType()) {
      if (const auto stack = stackItemData_.Get(item->id)) rows.emplace_back(item, stack);
    } else if (const FurnitureListData* held = furnituresList_.Find(item->id)) {
      for (const auto& [level, pieces] : held->LvListData) rows.emplace_back(item, level, pieces);
    }
  }
}

// The result is empty only when the master data lacks the item. A known item that is not held
// gives a row that counts 0. Any type but Furniture is looked up as a stack, and item_lv is then
// ignored.
std::optional<ItemPossessionData> DovraDataManager::GetItemPossessionData(ItemType item_type,
                                                                          int item_id,
                                                                          int item_lv) const {
  if (item_type == ItemType::Furniture) {
    const auto furniture = MasterData::GetFurnitureItemData(item_id);
    if (!furniture) return std::nullopt;
    return ItemPossessionData(furniture, item_lv, GetFurniturePossesionData(item_id, item_lv));
  }
  const auto item = MasterData::GetStackItemData(item_id);
  if (!item) return std::nullopt;
  return ItemPossessionData(item, stackItemData_.Get(item_id));
}

ItemRows DovraDataManager::GetItemPossessionDataForFunction(int item_function_id) const {
  ItemRows rows;
  AppendHeldRows(MasterData::GetStackItemsForFunction(item_function_id), rows);
  return rows;
}

ItemRows DovraDataManager::GetItemPossessionDataList(
    const Records<const MstItemSubCategory>& subcategorys) const {
  ItemRows rows;
  for (const auto& category : subcategorys) {
    // A caller may pass the result of a lookup that found nothing.
    if (category) AppendHeldRows(category->Items(), rows);
  }
  return rows;
}

ItemRows DovraDataManager::GetSellItemPossessionData(
    const Records<const MstItemSubCategory>& subcategorys) const {
  ItemRows rows = GetItemPossessionDataList(subcategorys);
  // Items without a positive sale price cannot be sold. MstData is set in each row, as
  // AppendHeldRows has already read the item through that pointer.
  std::erase_if(rows, [](const ItemPossessionData& row) { return row.MstData->zec_sale <= 0; });
  return rows;
}

ItemRows DovraDataManager::GetRecipesForMakeItem(ItemType item_type, int item_id,
                                                 int item_lv) const {
  // The key joins type, id and level, so recipes for another level of the same item are not found.
  const std::string key = MstRecipeData::MakeSearchKey(item_type, item_id, item_lv);
  Records<const MstItemData> items;
  for (const int id : MasterData::MakeToRecipeItemIDs().Get(key)) {
    items.push_back(MasterData::GetStackItemData(id));
  }
  ItemRows rows;
  AppendHeldRows(items, rows);
  return rows;
}

RecordMap<const MstItemSubCategory> DovraDataManager::GetLayoutFurnitureCategory() {
  RecordMap<const MstItemSubCategory> categories;
  for (const auto& [id, category] : MasterData::FurnitureCategorys()) categories.Add(id, category);
  return categories;
}

RecordMap<const MstItemSubCategory> DovraDataManager::GetLayoutStackItemCategory() {
  namespace Sub = ConstSetting::StackItemSubCategory;
  RecordMap<const MstItemSubCategory> categories;
  for (const int id : {Sub::BackGround, Sub::Wall, Sub::Floor}) {
    // A category that the master data lacks is left out, so the map holds no null entries for
    // GetLayoutItemsForAllCategoty to dereference.
    if (const auto category = MasterData::GetMasterItemSubCategory(id))
      categories.Add(id, category);
  }
  return categories;
}

ItemRows DovraDataManager::GetLayoutItemsForAllCategoty(
    const RecordMap<const MstItemSubCategory>& categorys) const {
  ItemRows rows;
  // Each entry must be non-null; only GetItemPossessionDataList skips null categories.
  for (const auto& [id, category] : categorys) AppendHeldRows(category->Items(), rows);
  return rows;
}

ItemRows DovraDataManager::GetLayoutItemsForCategoty(const MstItemSubCategory& category) const {
  ItemRows rows;
  AppendHeldRows(category.Items(), rows);
  return rows;
}

bool DovraDataManager::CheckRecipeMaterial(const MstRecipeMaterial& material) const {
  const auto row =
      GetItemPossessionData(material.target_type, material.mst_target_id, material.target_level);
  // The free count decides, so placed furniture cannot be used up: with 5 pieces of which 3 are
  // placed, a material that asks for 3 fails. Pieces of another level do not count either.
  return row && row->PossessionFreeNum() >= material.target_num;
}

bool DovraDataManager::CheckRecipeMaterials(const MstRecipeData& recipe) const {
  // A group id without a list of materials fails the check, so a gap in the master data never
  // makes a recipe look possible.
  const auto holds_all = [this](const RecordGroups<MstRecipeMaterial>& groups, int group_id) {
    const auto* materials = groups.Find(group_id);
    return materials && std::ranges::all_of(*materials, [this](const auto& material) {
             return CheckRecipeMaterial(*material);
           });
  };
  // Make needs only materials, Disintegrate only the base and Strengthen both. A recipe of any
  // other type needs neither and passes.
  const bool needs_materials =
      recipe.Type == RecipeType::Make || recipe.Type == RecipeType::Strengthen;
  const bool needs_base =
      recipe.Type == RecipeType::Strengthen || recipe.Type == RecipeType::Disintegrate;
  if (needs_materials &&
      !holds_all(MasterData::RecipeMaterials(), recipe.mst_material_item_group_id))
    return false;
  return !needs_base ||
         holds_all(MasterData::RecipeBaseMaterials(), recipe.mst_base_material_item_group_id);
}

bool DovraDataManager::CheckRacipeItemMakes(const MstItemData& recipe_item) const {
  // One recipe that can be carried out is enough, whatever its type.
  return std::ranges::any_of(MasterData::GetRecipesForItem(recipe_item, RecipeType::All),
                             [this](const auto& recipe) { return CheckRecipeMaterials(*recipe); });
}

}  // namespace dovra
