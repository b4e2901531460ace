#pragma once

#include <memory>
#include <vector>

#include "content/master/master_indexes.h"
#include "content/master/master_tables.h"

namespace dovra {

// Turns the tables into indexes and links the records to one another. A row that names a missing
// category or function is indexed all the same, and linked nowhere.
class MasterIndexBuilder {
 public:
  // Throws a DataError when a table repeats a key.
  static std::shared_ptr<const MasterIndexes> Build(MasterTables tables);

 private:
  MasterIndexBuilder(MasterTables& tables, MasterIndexes& out) : tables_(tables), out_(out) {}

  void IndexItems();
  void IndexItemEffects();
  void IndexFurniture();
  void IndexFurnitureEffects();
  void IndexWorkshop();
  void IndexRecipes(std::vector<MstRecipeData>& table, ConstSetting::RecipeType type,
                    int function_id, RecordMap<const MstRecipeData>& recipes,
                    RecipeItemIndex& recipe_items);
  void IndexMonsters();
  void IndexShop();
  void IndexQuests();
  void IndexMisc();

  MasterTables& tables_;
  MasterIndexes& out_;
};

}  // namespace dovra
