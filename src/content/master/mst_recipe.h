#pragma once

#include <string>

#include "core/const_setting.h"

namespace dovra {

struct MstRecipeData {
  int id = 0;  // unique among the recipes of its type
  ConstSetting::ItemType target_type{};
  int mst_target_id = 0;
  int target_level = 0;
  int target_num = 0;
  int difficulty = 0;
  int time = 0;  // in minutes
  int mst_base_material_item_group_id = 0;
  int mst_material_item_group_id = 0;
  ConstSetting::RecipeType Type{};  // by the table that the row came from

  // The key under which the master data lists the recipe items of a product: its type, id and level
  // joined by '-'.
  static std::string MakeSearchKey(ConstSetting::ItemType type, int id, int level);

  void Fields(auto& field) {
    field("id", id);
    field("target_type", target_type);
    field("mst_target_id", mst_target_id);
    field("target_level", target_level);
    field("target_num", target_num);
    field("difficulty", difficulty);
    field("time", time);
    field("mst_base_material_item_group_id", mst_base_material_item_group_id);
    field("mst_material_item_group_id", mst_material_item_group_id);
  }
};

struct MstRecipeMaterial {
  ConstSetting::MaterialType Type{};  // by the table that the row came from
  int id = 0;
  int group_id = 0;
  ConstSetting::ItemType target_type{};
  int mst_target_id = 0;
  int target_level = 0;
  int target_num = 0;

  void Fields(auto& field) {
    field("id", id);
    field("group_id", group_id);
    field("target_type", target_type);
    field("mst_target_id", mst_target_id);
    field("target_level", target_level);
    field("target_num", target_num);
  }
};

struct MstRecipeDifficulty {
  int id = 0;
  int rate = 0;

  void Fields(auto& field) {
    field("id", id);
    field("rate", rate);
  }
};

}  // namespace dovra
