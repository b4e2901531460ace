/*
 * Collects the faults of the hand-written tables as sentences instead of stopping at the first
 * one. CheckTables walks kTables, tests that a listed table is there and has usable ids, and
 * passes its links to CheckLink, which looks the ids up in the target table. Two tables with rules
 * of their own follow at the end. The result is a sorted set, so equal sentences merge and their
 * order does not depend on the input.
 */
#include <algorithm>
#include <vector>

#include "pack/checks.h"

namespace dovra::pack {
namespace {

// A column that holds ids of another table. 0 stands for "none" only where `optional` says so.
struct Link {
  std::string column;
  std::string target;
  // The column of the target that is searched. Its values may repeat there: with a group id, one
  // matching row is enough.
  std::string target_column = "id";
  bool optional = false;
  // For a column whose meaning depends on another: the link holds where that one has this value.
  std::string when_column;
  int when_value = 0;
};

Link Optional(const char* column, const char* target, const char* target_column = "id") {
  return {column, target, target_column, true};
}

// Such a link is not optional: once the condition holds, 0 must be found in the target like any
// other id. With When("target_type", 1, ...) a row of type 2 is passed over, which lets several
// links share one column.
Link When(const char* when_column, int when_value, const char* column, const char* target) {
  return {column, target, "id", false, when_column, when_value};
}

const std::vector<Link> kMaterialLinks = {
    When("target_type", 1, "mst_target_id", "itemData"),
    When("target_type", 2, "mst_target_id", "furnitureItemData"),
};

// Copies elements of kMaterialLinks, and kTables copies this list in turn, so the three must stay
// in this order: globals of one file are initialized from top to bottom.
const std::vector<Link> kRecipeLinks = {
    kMaterialLinks[0],
    kMaterialLinks[1],
    {"difficulty", "recipeDifficultyData"},
    Optional("mst_base_material_item_group_id", "baseMaterialItemData", "group_id"),
    Optional("mst_material_item_group_id", "materialItemData", "group_id"),
};

// Every table that is written by hand. Furniture may name an effect group that has no rows.
const std::map<std::string, std::vector<Link>> kTables = {
    {"itemCategory", {}},
    {"itemSubCategory", {{"mst_item_category_id", "itemCategory"}}},
    {"itemData", {{"mst_item_subcategory_id", "itemSubCategory"}}},
    {"itemEffectData",
     {{"group_id", "itemData", "mst_item_effect_group_id"},
      {"mst_item_function_id", "itemFunctionData"},
      When("mst_item_function_id", 200, "value", "makeRecipeData"),
      When("mst_item_function_id", 201, "value", "strengthenRecipeData"),
      When("mst_item_function_id", 202, "value", "disintegrateRecipeData"),
      When("mst_item_function_id", 604, "value", "monsterSpeciesData")}},
    {"itemFunctionData", {}},
    {"furnitureItemData",
     {{"mst_furniture_subcategory_id", "furnitureItemSubCategory"},
      {"mst_furniture_shape_id", "furnitureShapesData"}}},
    {"furnitureItemCategory", {Optional("mst_item_category_id", "itemCategory")}},
    {"furnitureItemSubCategory", {{"mst_furniture_category_id", "furnitureItemCategory"}}},
    {"furnitureShapesData", {}},
    {"furnitureEffectData",
     {{"group_id", "furnitureItemData", "mst_furniture_effect_group_id"},
      {"mst_furniture_function_id", "furnitureFunctionData"}}},
    {"furnitureFunctionData", {}},
    {"roomFunctionData", {}},
    {"makeRecipeData", kRecipeLinks},
    {"strengthenRecipeData", kRecipeLinks},
    {"disintegrateRecipeData", kRecipeLinks},
    {"baseMaterialItemData", kMaterialLinks},
    {"materialItemData", kMaterialLinks},
    {"recipeDifficultyData", {}},
    {"monsterSpeciesData", {{"genus_id", "monsterGenusData"}}},
    {"monsterGenusData", {}},
    {"monsterAttributeData", {}},
    {"shopStackItemData", {{"mst_item_id", "itemData"}}},
    {"shopFurnitureItemData", {{"mst_furniture_item_id", "furnitureItemData"}}},
    {"explorationPlaceData",
     {Optional("mst_item_id", "itemData"), Optional("limit_species", "monsterSpeciesData")}},
    {"postCategoryData", {}},
    {"questData",
     {{"category", "questMissionTypeData"},
      {"mst_quest_mission_value_group_id", "questMissionValueData", "groupId"},
      {"mst_quest_rewards_group_id", "questRewardsData", "group_id"}}},
    {"questRewardsData",
     {When("type", 1, "target_id", "itemData"), When("type", 2, "target_id", "furnitureItemData")}},
    {"questMissionTypeData", {}},
    {"questMissionValueData", {}},
    {"styleData", {}},
    {"experienceData", {}},
    {"diaryTypesData", {}},
    {"productsData", {}},
};

void CheckLink(const Json& tables, const std::string& table, const Link& link, Problems& problems) {
  std::set<Json> known;
  for (const Json& row : Rows(tables, link.target))
    known.insert(row.value(link.target_column, Json()));
  // With 0 among the known values, the lookup below needs no special case for "none".
  if (link.optional) known.insert(0);

  for (const Json& row : Rows(tables, table)) {
    // A row without the condition column gives null, which equals no number, so the link does not
    // apply to it.
    if (!link.when_column.empty() && row.value(link.when_column, Json()) != link.when_value)
      continue;
    // Walking a number visits just that number, so one loop serves single ids and lists.
    for (const Json& id : row.value(link.column, Json(0))) {
      // A missing column was read as 0 and fails here unless 0 is known. An empty list has nothing
      // to visit and passes.
      if (known.contains(id)) continue;
      problems.insert(fmt::format("{} {}: {} {} is no {} of {}", table,
                                  row.value("id", Json()).dump(), link.column, id.dump(),
                                  link.target_column, link.target));
    }
  }
}

}  // namespace

// The result refers into `tables` and must not outlive it. The empty array is static so that it
// can be returned by reference as well.
const Json& Rows(const Json& tables, const std::string& table) {
  static const Json kNone = Json::array();
  return tables.contains(table) ? tables.at(table) : kNone;
}

Problems CheckTables(const Json& tables) {
  Problems problems;
  for (const auto& [table, rows] : tables.items()) {
    if (!kTables.contains(table)) problems.insert(fmt::format("{} is not a known table", table));
  }
  for (const auto& [table, links] : kTables) {
    if (!tables.contains(table)) problems.insert(fmt::format("the table {} is missing", table));
    std::set<Json> ids;
    for (const Json& row : Rows(tables, table)) {
      const Json id = row.value("id", Json());
      // The type test comes first, so an id that is missing or no integer is not stored. For ids
      // 1, 2, 2 the third insert fails and gives one sentence.
      if (!id.is_number_integer() || !ids.insert(id).second) {
        problems.insert(fmt::format("{}: the id {} is repeated or no number", table, id.dump()));
      }
    }
    for (const Link& link : links) CheckLink(tables, table, link, problems);
  }
  // The client keeps one value for each level of an experience group.
  std::set<std::pair<Json, Json>> levels;
  for (const Json& row : Rows(tables, "experienceData")) {
    const Json group = row.value("group_id", Json(0));
    const Json level = row.value("level", Json(0));
    // A missing group or level counts as 0, so two rows that lack both clash as well.
    if (!levels.emplace(group, level).second) {
      problems.insert(fmt::format("experienceData: group {} has the level {} twice", group.dump(),
                                  level.dump()));
    }
  }
  // Player creation finds a style by its place on the carousel.
  const Json& styles = Rows(tables, "styleData");
  // No sorting is needed: the loop above reports repeated ids, and n different integers between 1
  // and n leave no gap. Ids 1, 2, 4 fail because 4 exceeds the 3 rows. A missing id is null, which
  // sorts below numbers and so fails too.
  if (std::ranges::any_of(styles, [&](const Json& row) {
        return row.value("id", Json()) < 1 || row.value("id", Json()) > styles.size();
      })) {
    problems.insert("styleData: the ids must run from 1 without a gap");
  }
  return problems;
}

}  // namespace dovra::pack
