/*
 * Holds the current set of indexes in one static Store and answers lookups from it. Load parses
 * the text into tables, builds a complete new set of indexes and only then swaps it in, so a
 * failure leaves the former set in use. Single records come from Get as shared pointers, while
 * groups come from Find as plain pointers and are wrapped by Share to keep their indexes alive.
 * The lists for recipes and functions are put together anew at each call by following ids from one
 * index to another. Nothing here locks the store.
 */
#include "content/master/master_data.h"

#include <algorithm>

#include "content/master/master_index_builder.h"
#include "content/master/master_tables.h"
#include "platform/data_error.h"
#include "platform/log.h"
#include "platform/memory_use.h"

namespace dovra {
namespace {

using ConstSetting::RecipeType;
namespace Function = ConstSetting::StackItemFunctionID;

template <class T>
using Found = MasterData::Found<T>;

struct Store {
  // It starts as an empty set, not null, so lookups made before the first load find nothing and
  // need no check.
  std::shared_ptr<const MasterIndexes> indexes = std::make_shared<MasterIndexes>();
  bool loaded = false;
  platform::CountedBytes counted;
};

Store& store() {
  static Store instance;
  return instance;
}

// Hands out a part of the indexes; its holder keeps them alive through a reload.
template <class T>
Found<T> Share(const T* part) {
  // The result points at the part but shares ownership of the whole set, so nothing is copied. The
  // part must come from the current indexes, since those are what it keeps alive. A null part
  // gives a plain null, so callers can test the result.
  return part ? Found<T>(store().indexes, part) : nullptr;
}

std::string NameOf(const std::shared_ptr<const MstNamedRecord>& record) {
  return record ? record->name : std::string();
}

}  // namespace

bool MasterData::Load(std::string_view json, size_t readable_after) {
  // The flag falls first and rises only at the end, so any exception leaves it false. Lookups
  // still answer from the former indexes meanwhile.
  store().loaded = false;
  try {
    // What the heap grew by is about what the indexes hold, the text being the caller's.
    const size_t before = platform::HeapBytesInUse();
    // The parsed tables are a temporary that is gone at the end of this statement, so what they
    // alone held is not in the second measurement.
    auto indexes = MasterIndexBuilder::Build(MasterTables::Parse(json, readable_after));
    // This is measured before the swap below, while the former indexes are still held by the
    // store; releasing them earlier would hide part of the growth.
    const size_t after = platform::HeapBytesInUse();
    store().indexes = std::move(indexes);
    // The sizes are unsigned, so a heap that shrank would wrap to a huge number. From 100 to 350
    // counts 250; from 350 to 100 counts 0.
    store().counted = platform::CountedBytes(platform::MemoryOwner::MasterData,
                                             after > before ? after - before : 0);
    store().loaded = true;
  } catch (const DataError& error) {
    LogError("【dataのストリームdataエラー】{0}", error.what());
  }
  return store().loaded;
}

bool MasterData::isInit() { return store().loaded; }

// Only the flag changes, so the tables of the last good load can still be read.
void MasterData::MarkLoadFailed() { store().loaded = false; }

// Assigning a fresh Store also brings new empty indexes. Parts handed out earlier live on with
// their holders.
void MasterData::Reset() { store() = {}; }

const MasterIndexes& MasterData::indexes() { return *store().indexes; }

Found<MstItemData> MasterData::GetStackItemData(int mst_item_id) {
  return Items().Get(mst_item_id);
}

Found<MstFurnitureItemData> MasterData::GetFurnitureItemData(int mst_item_id) {
  return FurnitureItems().Get(mst_item_id);
}

Found<MstItemCategory> MasterData::GetMasterItemCategory(int id) { return ItemCategorys().Get(id); }

Found<MstItemSubCategory> MasterData::GetMasterItemSubCategory(int id) {
  return ItemSubCategorys().Get(id);
}

Found<MstFurnitureItemCategory> MasterData::GetMasterFurnitureItemCategory(int id) {
  return FurnitureCategorys().Get(id);
}

Found<MstFurnitureItemSubCategory> MasterData::GetMasterFurnitureItemSubCategory(int id) {
  return FurnitureSubCategorys().Get(id);
}

Found<MstFurnitureShapesData> MasterData::GetMasterFurnitureShapeData(int id) {
  return FurnitureShapes().Get(id);
}

Found<MstExplorationPlaceData> MasterData::GetExplorationPlacesData(int id) {
  return ExplorationPlaces().Get(id);
}

Found<MstRoomFunctionData> MasterData::GetRoomFunctionData(int id) {
  return RoomFunctions().Get(id);
}

Found<MstQuestData> MasterData::GetQuestData(int id) { return Quests().Get(id); }

Found<MstQuestMissionTypeData> MasterData::GetQuestMissionTypeData(int id) {
  return QuestMissionTypes().Get(id);
}

Found<MstRecipeData> MasterData::GetRecipeData(int mst_recipe_id, RecipeType type) {
  if (type == RecipeType::Strengthen) return StrengthenRecipes().Get(mst_recipe_id);
  if (type == RecipeType::Disintegrate) return DisintegrateRecipes().Get(mst_recipe_id);
  return MakeRecipes().Get(mst_recipe_id);
}

std::string MasterData::GetStackItemName(int mst_item_id) {
  return NameOf(GetStackItemData(mst_item_id));
}

std::string MasterData::GetMonsterSpeciesName(int mst_species_id) {
  return NameOf(MonsterSpecies().Get(mst_species_id));
}

std::string MasterData::GetMonsterGenusName(int mst_species_id) {
  const auto species = MonsterSpecies().Get(mst_species_id);
  // Two steps, from the species to its genus; an id missing at either one gives the empty text.
  return species ? NameOf(MonsterGenus().Get(species->genus_id)) : std::string();
}

std::string MasterData::GetMonsterDescription(int mst_species_id) {
  const auto species = MonsterSpecies().Get(mst_species_id);
  return species ? species->description : std::string();
}

Found<PooledGroups<MstItemEffectData>> MasterData::GetStackItemEffects(int group_id) {
  return Share(ItemEffects().Find(group_id));
}

Found<PooledGroups<MstItemEffectData>> MasterData::GetStackItemEffectsForItemID(int mst_item_id) {
  // Ids of zero or less are answered with null without a lookup.
  const auto item = mst_item_id > 0 ? GetStackItemData(mst_item_id) : nullptr;
  return item ? GetStackItemEffects(item->mst_item_effect_group_id) : nullptr;
}

Found<PooledGroups<MstFurnitureEffectData>> MasterData::GetFurnitureItemEffects(int group_id,
                                                                                int level) {
  // The group is looked up first and the level within it, so a known group without that level also
  // gives null.
  const auto* levels = FurnitureEffects().Find(group_id);
  return levels ? Share(levels->Find(level)) : nullptr;
}

Found<RecordList<MstShopData>> MasterData::GetShopDataList(const MstItemData& item) {
  // Both indexes are keyed by item id, and the item's own type decides which one is read.
  const auto& rows = item.FurnitureType() ? ShopFurnitureItemsMstID() : ShopStackItemsMstID();
  return Share(rows.Find(item.id));
}

Found<Records<const MstQuestRewardsData>> MasterData::GetQuestRewardsData(int group_id) {
  return Share(QuestRewards().Find(group_id));
}

Found<Records<const MstQuestMissionValueData>> MasterData::GetQuestMissionValueData(int group_id) {
  return Share(QuestMissionValues().Find(group_id));
}

Records<const MstRecipeData> MasterData::GetRecipesForItem(const MstItemData& item,
                                                           RecipeType type) {
  Records<const MstRecipeData> recipes;
  // An item whose effect group is unknown names no recipes, so the list is returned empty.
  const auto* functions = ItemEffects().Find(item.mst_item_effect_group_id);
  if (!functions) return recipes;

  const auto collect = [&](RecipeType kind, int function_id) {
    const auto* effects = functions->Find(function_id);
    // All lets each kind through; another type lets through only its own. With Strengthen, the
    // calls for Make and Disintegrate return here.
    if (!effects || (type != RecipeType::All && type != kind)) return;
    for (const auto& effect : *effects) {
      // The effect's value is the recipe id, read in the table of this kind, so the same number
      // may mean different recipes in different kinds.
      const auto recipe = GetRecipeData(effect->value, kind);
      // Unknown recipes are skipped and repeats dropped by comparing pointers, which works because
      // the table hands out the same record each time. Values 4, 9, 4 add recipes 4 and 9.
      if (recipe && std::ranges::find(recipes, recipe) == recipes.end()) recipes.push_back(recipe);
    }
  };
  // The order of these calls is the order of the result.
  collect(RecipeType::Make, Function::MakeRecipe);
  collect(RecipeType::Strengthen, Function::StrengthenRecipe);
  collect(RecipeType::Disintegrate, Function::DisintegrateRecipe);
  return recipes;
}

Records<const MstItemData> MasterData::GetStackItemsForFunction(int mst_item_function_id) {
  Records<const MstItemData> items;
  const auto function = ItemFunctions().Get(mst_item_function_id);
  if (!function) return items;
  // The function lists effect groups, and each group leads to the items that use it. The items are
  // joined in the order of EffectGroups, and a group without items is passed over.
  for (const int group_id : function->EffectGroups) {
    if (const auto* group = ItemsForEffects().Find(group_id)) {
      items.insert(items.end(), group->begin(), group->end());
    }
  }
  return items;
}

}  // namespace dovra
