/*
 * Defines request bodies for using an item and for starting and ending workshop jobs, with a
 * Fields method in each that pairs every member with its key.
 */
#pragma once

#include <vector>

namespace dovra::post {

struct ItemUseMonsterCard {
  int mst_item_id = 0;

  void Fields(auto& field) { field("mst_item_id", mst_item_id); }
};

// In the three records that start a workshop job, `mst_item_id` is the recipe item.
struct MakeMakeItemStart {
  int mst_item_id = 0;
  std::vector<int> user_furniture_ids;
  int recipe_id = 0;
  int support_mst_item_id = 0;

  void Fields(auto& field) {
    field("mst_item_id", mst_item_id);
    field("user_furniture_ids", user_furniture_ids);
    field("recipe_id", recipe_id);
    field("support_mst_item_id", support_mst_item_id);
  }
};

// Unlike MakeMakeItemStart it has a base piece, sent apart from the list in `user_furniture_ids`.
struct MakeStrengthenItemStart {
  int base_user_furniture_id = 0;
  int mst_item_id = 0;
  std::vector<int> user_furniture_ids;
  int recipe_id = 0;
  int support_mst_item_id = 0;

  void Fields(auto& field) {
    field("base_user_furniture_id", base_user_furniture_id);
    field("mst_item_id", mst_item_id);
    field("user_furniture_ids", user_furniture_ids);
    field("recipe_id", recipe_id);
    field("support_mst_item_id", support_mst_item_id);
  }
};

// Takes a list of base pieces under a plural key, where MakeStrengthenItemStart sends a single id
// under the singular one; the two keys are not interchangeable.
struct MakeDisintegrateItemStart {
  std::vector<int> base_user_furniture_ids;
  int mst_item_id = 0;
  int recipe_id = 0;
  int support_mst_item_id = 0;

  void Fields(auto& field) {
    field("base_user_furniture_ids", base_user_furniture_ids);
    field("mst_item_id", mst_item_id);
    field("recipe_id", recipe_id);
    field("support_mst_item_id", support_mst_item_id);
  }
};

// Ends a job by its own id alone, with no recipe or item repeated.
struct MakeItemEnd {
  int make_id = 0;

  void Fields(auto& field) { field("make_id", make_id); }
};

}  // namespace dovra::post
