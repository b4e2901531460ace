/*
 * Extends the item records with what furniture adds: a footprint, effects by level and categories
 * of its own. A furniture item can be handled as a MstItemData through a base pointer, and
 * AsFurniture leads back from there. MasterIndexBuilder fills the private lists while it builds;
 * afterwards the records are read as const.
 */
#pragma once

#include <memory>
#include <vector>

#include "content/master/mst_item.h"
#include "core/const_setting.h"
#include "platform/geometry.h"

namespace dovra {

struct MstFurnitureItemData : MstItemData {
  int mst_furniture_subcategory_id = 0;
  int mst_furniture_effect_group_id = 0;
  bool upgrade_flg = false;
  int mst_furniture_shape_id = 0;

  // AsFurniture relies on this flag, which a stack item leaves false.
  MstFurnitureItemData() { furnitureType_ = true; }

  // Code that handles any item finds the sub-category and the effects in the inherited fields.
  void AfterRead() {
    // Has to follow Fields, which reads the inherited fields too and could overwrite these. A
    // furniture sub-category 12 then also shows as item sub-category 12.
    mst_item_subcategory_id = mst_furniture_subcategory_id;
    mst_item_effect_group_id = mst_furniture_effect_group_id;
  }

  void Fields(auto& field) {
    MstItemData::Fields(field);
    field("mst_furniture_subcategory_id", mst_furniture_subcategory_id);
    field("mst_furniture_effect_group_id", mst_furniture_effect_group_id);
    field("upgrade_flg", upgrade_flg);
    field("mst_furniture_shape_id", mst_furniture_shape_id);
  }
};

// The furniture record behind `item`; null for a stack item.
inline std::shared_ptr<const MstFurnitureItemData> AsFurniture(
    const std::shared_ptr<const MstItemData>& item) {
  // The static cast checks nothing, so the flag alone decides. Pass records by pointer: a plain
  // MstItemData copied from a furniture record would keep the flag without the fields behind it.
  if (!item || !item->FurnitureType()) return nullptr;
  return std::static_pointer_cast<const MstFurnitureItemData>(item);
}

struct MstFurnitureItemSubCategory : MstItemSubCategory {
  int mst_furniture_category_id = 0;

  void Fields(auto& field) {
    MstItemSubCategory::Fields(field);
    field("mst_furniture_category_id", mst_furniture_category_id);
  }
};

// Its Items() are those of all its sub-categories.
struct MstFurnitureItemCategory : MstItemSubCategory {
  // Lets the builder hang the category under the furniture item category when the row itself names
  // none.
  MstFurnitureItemCategory() { mst_item_category_id = ConstSetting::StackItemCategory::Furniture; }

  const Records<const MstFurnitureItemSubCategory>& SubCategorys() const { return subCategorys_; }

 private:
  friend class MasterIndexBuilder;
  Records<const MstFurnitureItemSubCategory> subCategorys_;
};

// One part of a footprint.
struct MstFurnitureShapeData {
  Vec3 position;
  Vec3 size;
  bool noEntry = false;       // monsters cannot walk through it
  bool addPlacement = false;  // other furniture may share its cells
  Vec2 entryPosition;

  void Fields(auto& field) {
    field("position", position);
    field("size", size);
    field("noEntry", noEntry);
    field("addPlacement", addPlacement);
    field("entryPosition", entryPosition);
  }
};

// A footprint on the room's grid.
struct MstFurnitureShapesData {
  int id = 0;
  Vec3 size;
  bool wall_flg = false;
  bool stairs_flg = false;
  bool gate_flg = false;
  std::vector<MstFurnitureShapeData> resources;

  void Fields(auto& field) {
    field("id", id);
    field("size", size);
    field("wall_flg", wall_flg);
    field("stairs_flg", stairs_flg);
    field("gate_flg", gate_flg);
    field("resources", resources);
  }
};

// Looked up by group, level and function; unlike an item's effect, it depends on a level.
struct MstFurnitureEffectData {
  int id = 0;
  int group_id = 0;
  int level = 0;
  int value = 0;
  int mst_furniture_function_id = 0;

  void Fields(auto& field) {
    field("id", id);
    field("group_id", group_id);
    field("level", level);
    field("value", value);
    field("mst_furniture_function_id", mst_furniture_function_id);
  }
};

struct MstFurnitureFunctionData : MstItemFunctionData {};

}  // namespace dovra
