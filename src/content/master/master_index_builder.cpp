/*
 * Turns the parsed tables into maps by id or group and ties their records together with shared
 * pointers. Most tables pass through Share, so maps and links point into one heap block per table.
 * Each step writes to the same `out_`, and some read what earlier steps left there: furniture
 * categories hang under the item categories, and recipes find their items through the item and
 * effect indexes. Links run downward only, from category to sub-category to item, since a link
 * back would close a ring of shared pointers that never frees.
 */
#include "content/master/master_index_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory_resource>
#include <unordered_set>

#include "platform/data_error.h"

namespace dovra {
namespace {

// Moves a table to the heap in one piece. Whoever holds one of its records keeps it alive.
template <class T>
Records<const T> Share(std::vector<T>& table) {
  // The table must keep its size from here on, because the records point at its elements. The move
  // leaves the caller's vector empty, so a table can be shared only once.
  const auto rows = std::make_shared<std::vector<T>>(std::move(table));
  Records<const T> records;
  records.reserve(rows->size());
  // Each pointer aims at its row but counts its references on `rows`, so 500 records have one
  // count between them.
  for (const T& row : *rows) records.emplace_back(rows, &row);
  return records;
}

// The record under `id`, to be linked, or null. Records turn read-only once the build is over.
template <class T>
T* Edit(const RecordMap<const T>& index, int id) {
  // The cast may be written through because Share keeps the rows as non-const T; a record created
  // const would not allow it.
  const auto* record = index.Find(id);
  return record ? const_cast<T*>(record->get()) : nullptr;
}

template <class T>
void AddOnce(OrderedMap<int, T>& index, int key, T value, const char* what) {
  if (!index.Add(key, std::move(value))) {
    throw DataError(fmt::format("the {} {} occurs twice", what, key));
  }
}

// The index is filled where it is, so that its nodes come from the indexes' arena.
template <class T>
void IndexById(RecordMap<const T>& index, std::vector<T>& table, const char* what) {
  for (auto& record : Share(table)) {
    // Read before the call, since std::move(record) may empty the pointer before another argument
    // is evaluated.
    const int id = record->id;
    AddOnce(index, id, std::move(record), what);
  }
}

template <class T>
void IndexByGroup(RecordGroups<T>& groups, std::vector<T>& table, int T::* key) {
  for (auto& record : Share(table)) groups[(*record).*key].push_back(std::move(record));
}

// The values of an index in the order of their keys, for many searches in a row: a search of a
// list touches far less memory than one of the tree, and keys searched in rising order are found
// next to the last one without a search.
template <class Value>
class SortedValues {
 public:
  explicit SortedValues(const OrderedMap<int, Value>& index) {
    entries_.reserve(index.size());
    // These are addresses inside the index, which must therefore outlive this object and keep its
    // entries.
    for (const auto& [key, value] : index) entries_.push_back({key, &value});
    // The index goes by the order of the rows, while lower_bound in Find needs rising keys.
    if (!std::ranges::is_sorted(entries_, {}, &Entry::key)) {
      std::ranges::sort(entries_, {}, &Entry::key);
    }
    next_ = entries_.begin();
  }
  SortedValues(const SortedValues&) = delete;  // `next_` points into the entries

  // Null when the key is absent.
  const Value* Find(int key) {
    // With the keys 3, 5 and 9, Find(3) and then Find(5) hit without a search. Find(4) searches,
    // stops at 5 and returns null, but leaves `next_` there for a following Find(5).
    if (next_ == entries_.end() || next_->key != key) {
      next_ = std::ranges::lower_bound(entries_, key, {}, &Entry::key);
      if (next_ == entries_.end() || next_->key != key) return nullptr;
    }
    return (next_++)->value;
  }

 private:
  struct Entry {
    int key;
    const Value* value;
  };
  std::vector<Entry> entries_;
  std::vector<Entry>::const_iterator next_;
};

// Leaves each group in a function's list once, where it first appeared.
template <class Function>
void DropRepeatedGroups(const RecordMap<const Function>& functions) {
  for (const auto& entry : functions) {
    // Declared before `seen` so as to outlive it. It is new for each function because a monotonic
    // resource gives nothing back until it is destroyed.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_set<int> seen(entry.second->EffectGroups.size(), &arena);
    // The list [4, 7, 4, 9] becomes [4, 7, 9], as insert reports false for the second 4.
    std::erase_if(Edit(functions, entry.first)->EffectGroups,
                  [&](int group_id) { return !seen.insert(group_id).second; });
  }
}

}  // namespace

std::shared_ptr<const MasterIndexes> MasterIndexBuilder::Build(MasterTables tables) {
  const auto indexes = std::make_shared<MasterIndexes>();
  MasterIndexBuilder builder(tables, *indexes);
  builder.IndexItems();
  builder.IndexItemEffects();
  builder.IndexFurniture();
  builder.IndexFurnitureEffects();
  // Needs both item steps done: run earlier, it would not fail but leave every recipe with an
  // empty item list.
  builder.IndexWorkshop();
  builder.IndexMonsters();
  builder.IndexShop();
  builder.IndexQuests();
  builder.IndexMisc();
  return indexes;
}

void MasterIndexBuilder::IndexItems() {
  IndexById(out_.ItemCategorys, tables_.itemCategory, "item category");
  IndexById(out_.ItemSubCategorys, tables_.itemSubCategory, "item sub-category");
  IndexById(out_.Items, tables_.itemData, "item");

  for (const auto& [id, sub] : out_.ItemSubCategorys) {
    // The furniture category lists the furniture's own categories instead.
    if (sub->mst_item_category_id == ConstSetting::StackItemCategory::Furniture) continue;
    if (auto* category = Edit(out_.ItemCategorys, sub->mst_item_category_id)) {
      category->subCategorys_.push_back(sub);
    }
  }
  for (const auto& [id, item] : out_.Items) {
    if (auto* sub = Edit(out_.ItemSubCategorys, item->mst_item_subcategory_id)) {
      sub->items_.push_back(item);
    }
    // Done for every item, even one without a known sub-category, since recipes look for their
    // items here.
    out_.ItemsForEffects[item->mst_item_effect_group_id].push_back(item);
  }
}

void MasterIndexBuilder::IndexItemEffects() {
  IndexById(out_.ItemFunctions, tables_.itemFunctionData, "item function");
  for (const auto& effect : Share(tables_.itemEffectData)) {
    // A group may hold several effects of one function, which is how one item names several
    // recipes.
    out_.ItemEffects[effect->group_id][effect->mst_item_function_id].push_back(effect);
    if (auto* function = Edit(out_.ItemFunctions, effect->mst_item_function_id)) {
      // A group with three such effects is added three times, behind any groups that the JSON
      // gave; DropRepeatedGroups then thins the list.
      function->EffectGroups.push_back(effect->group_id);
    }
  }
  DropRepeatedGroups(out_.ItemFunctions);
}

void MasterIndexBuilder::IndexFurniture() {
  IndexById(out_.FurnitureCategorys, tables_.furnitureItemCategory, "furniture category");
  IndexById(out_.FurnitureSubCategorys, tables_.furnitureItemSubCategory, "furniture sub-category");
  IndexById(out_.FurnitureItems, tables_.furnitureItemData, "furniture item");
  IndexById(out_.FurnitureShapes, tables_.furnitureShapesData, "furniture shape");

  for (const auto& [id, category] : out_.FurnitureCategorys) {
    if (auto* parent = Edit(out_.ItemCategorys, category->mst_item_category_id)) {
      parent->subCategorys_.push_back(category);
    }
  }
  for (const auto& [id, sub] : out_.FurnitureSubCategorys) {
    if (auto* category = Edit(out_.FurnitureCategorys, sub->mst_furniture_category_id)) {
      category->subCategorys_.push_back(sub);
    }
  }
  for (const auto& [id, item] : out_.FurnitureItems) {
    auto* sub = Edit(out_.FurnitureSubCategorys, item->mst_furniture_subcategory_id);
    // An item names no category of its own, so without the sub-category it is found in
    // FurnitureItems only.
    if (!sub) continue;
    sub->items_.push_back(item);
    if (auto* category = Edit(out_.FurnitureCategorys, sub->mst_furniture_category_id)) {
      category->items_.push_back(item);
    }
  }
}

void MasterIndexBuilder::IndexFurnitureEffects() {
  IndexById(out_.FurnitureFunctions, tables_.furnitureFunctionData, "furniture function");
  for (const auto& effect : Share(tables_.furnitureEffectData)) {
    const int function_id = effect->mst_furniture_function_id;
    out_.FurnitureEffects[effect->group_id][effect->level][function_id].push_back(effect);
    if (auto* function = Edit(out_.FurnitureFunctions, function_id)) {
      function->EffectGroups.push_back(effect->group_id);
    }
  }
  DropRepeatedGroups(out_.FurnitureFunctions);
}

void MasterIndexBuilder::IndexWorkshop() {
  using ConstSetting::MaterialType;
  using ConstSetting::RecipeType;
  namespace Function = ConstSetting::StackItemFunctionID;

  IndexRecipes(tables_.makeRecipeData, RecipeType::Make, Function::MakeRecipe, out_.MakeRecipes,
               out_.MakeToRecipeItemIDs);
  IndexRecipes(tables_.strengthenRecipeData, RecipeType::Strengthen, Function::StrengthenRecipe,
               out_.StrengthenRecipes, out_.StrengthenRecipeItemList);
  IndexRecipes(tables_.disintegrateRecipeData, RecipeType::Disintegrate,
               Function::DisintegrateRecipe, out_.DisintegrateRecipes,
               out_.DisintegrateRecipeItemList);

  // Set while the rows can still be changed; the groups hold them as const.
  for (auto& material : tables_.baseMaterialItemData) material.Type = MaterialType::Base;
  for (auto& material : tables_.materialItemData) material.Type = MaterialType::Material;
  IndexByGroup(out_.RecipeBaseMaterials, tables_.baseMaterialItemData,
               &MstRecipeMaterial::group_id);
  IndexByGroup(out_.RecipeMaterials, tables_.materialItemData, &MstRecipeMaterial::group_id);
  IndexById(out_.RecipeDifficulty, tables_.recipeDifficultyData, "recipe difficulty");
}

void MasterIndexBuilder::IndexRecipes(std::vector<MstRecipeData>& table,
                                      ConstSetting::RecipeType type, int function_id,
                                      RecordMap<const MstRecipeData>& recipes,
                                      RecipeItemIndex& recipe_items) {
  for (auto& recipe : table) recipe.Type = type;
  IndexById(recipes, table, "recipe");

  // Going from the items to the recipes that they name spares a scan of the items for each recipe.
  struct Naming {
    int recipe_id;
    int item_id;
  };
  std::vector<Naming> namings;
  // An item names a recipe through its effect group. If item 70 has group 8, and group 8 has an
  // effect of this function with the value 15, item 70 is a recipe item of recipe 15. Without the
  // function the list stays empty.
  if (const auto function = out_.ItemFunctions.Get(function_id)) {
    SortedValues items_for_effects(out_.ItemsForEffects);
    SortedValues item_effects(out_.ItemEffects);
    for (const int group_id : function->EffectGroups) {
      const auto* items = items_for_effects.Find(group_id);
      const auto* group = item_effects.Find(group_id);
      const auto* effects = group ? group->Find(function_id) : nullptr;
      if (!items || !effects) continue;
      for (const auto& item : *items) {
        for (const auto& effect : *effects) namings.push_back({effect->value, item->id});
      }
    }
  }
  if (!std::ranges::is_sorted(namings, {}, &Naming::recipe_id)) {
    std::ranges::stable_sort(namings, {}, &Naming::recipe_id);
  }
  // Recipes mostly come in rising order, and then the namings of each start where the last ended.
  // `naming` always stands at the start of one recipe's namings, or at the end.
  auto naming = namings.cbegin();
  for (const auto& [id, recipe] : recipes) {
    // This makes an entry even when no item names the recipe. Recipes with the same target type,
    // id and level add to one list.
    auto& item_ids = recipe_items[MstRecipeData::MakeSearchKey(
        recipe->target_type, recipe->mst_target_id, recipe->target_level)];
    if (naming == namings.end() || naming->recipe_id != id) {
      // Take namings for the recipes 2, 2 and 5, and the recipes 2, 3 and 5. Recipe 2 takes two
      // and stops at 5, recipe 3 searches, lands on 5 again and takes none, and recipe 5 matches
      // without a search.
      naming = std::ranges::lower_bound(namings, id, {}, &Naming::recipe_id);
    }
    for (; naming != namings.end() && naming->recipe_id == id; ++naming) {
      item_ids.push_back(naming->item_id);
    }
  }
}

void MasterIndexBuilder::IndexMonsters() {
  IndexById(out_.MonsterGenus, tables_.monsterGenusData, "monster genus");
  IndexById(out_.MonsterSpecies, tables_.monsterSpeciesData, "monster species");
  IndexById(out_.MonsterAttributes, tables_.monsterAttributeData, "monster attribute");
  IndexById(out_.ExplorationPlaces, tables_.explorationPlaceData, "exploration place");
  for (const MstExperienceData& row : tables_.experienceData) {
    // A level must be unique within its group only, so groups 1 and 2 may both have level 1. The
    // row's own id plays no part.
    AddOnce(out_.ExperienceData[row.group_id], row.level, row.value, "experience level");
  }
}

void MasterIndexBuilder::IndexShop() {
  IndexById(out_.ShopStackItemsShopID, tables_.shopStackItemData, "item shop row");
  IndexById(out_.ShopFurnitureItemsShopID, tables_.shopFurnitureItemData, "furniture shop row");
  for (const auto& [id, row] : out_.ShopStackItemsShopID) {
    out_.ShopStackItemsMstID[row->mst_item_id].push_back(row);
  }
  for (const auto& [id, row] : out_.ShopFurnitureItemsShopID) {
    out_.ShopFurnitureItemsMstID[row->mst_item_id].push_back(row);
  }
  for (const auto& product : Share(tables_.productsData)) {
    // Ids are compared within one store type, so two stores may use the same one.
    AddOnce(out_.Products[product->store_type], product->id, product, "product");
  }
}

void MasterIndexBuilder::IndexQuests() {
  IndexById(out_.Quests, tables_.questData, "quest");
  IndexByGroup(out_.QuestRewards, tables_.questRewardsData, &MstQuestRewardsData::group_id);
  IndexById(out_.QuestMissionTypes, tables_.questMissionTypeData, "mission type");
  IndexByGroup(out_.QuestMissionValues, tables_.questMissionValueData,
               &MstQuestMissionValueData::groupId);
}

void MasterIndexBuilder::IndexMisc() {
  IndexById(out_.RoomFunctions, tables_.roomFunctionData, "room function");
  IndexById(out_.PostCategorys, tables_.postCategoryData, "mail category");
  IndexById(out_.Styles, tables_.styleData, "style");
  IndexById(out_.DiaryTypes, tables_.diaryTypesData, "diary category");
  // No key is checked here, so repeated rows stay as they are.
  out_.AssetVersions = std::move(tables_.assetVersionData);
}

}  // namespace dovra
