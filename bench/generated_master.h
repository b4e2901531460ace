/*
 * Builds one JSON text of linked master tables whose row counts follow the item count. A first
 * table opens the outer object, a local helper appends the others one by one, and the return
 * closes it. Rows are tied by their running number, so the text is the same for the same count.
 */
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

namespace dovra {

// Tied to the length of the row templates below: a longer or shorter row moves the text away from
// 8 MB.
inline constexpr int kItemsFor8MB = 6200;

// Master data with `items` recipe items, and for each a furniture item, effects, a recipe, a
// material and a shop row.
inline std::string GenerateMasterJson(int64_t items) {
  // The outer brace stays open, and this table must come first since the helper starts each later
  // one with a comma. Its id 200 is the function that the itemEffectData rows name.
  std::string json = R"({"itemFunctionData":[{"id":200,"name":"作成"}])";
  // In a row, {0} counts from 1, {1} is one of 20 categories and {2} a description.
  const auto table = [&](const char* name, int64_t rows, const char* row) {
    json += fmt::format(R"(,"{}":[)", name);
    for (int64_t id = 1; id <= rows; ++id) {
      if (id > 1) json += ',';
      // The braces are joined on outside the template, where fmt would take a lone one for a
      // placeholder. The category wraps within 1 to 20: id 19 gives 20, id 20 gives 1.
      json += '{' +
              fmt::format(fmt::runtime(row), id, id % 20 + 1,
                          "魔界の職人が丹精をこめて仕上げた、夜ごとに少しだけ動くという逸品。") +
              '}';
    }
    json += ']';
  };
  // Twenty rows here match the modulus in the helper, so each {1} used as a subcategory finds its
  // row.
  table("itemSubCategory", 20, R"("id":{0},"name":"分類{0}","mst_item_category_id":1)");
  table("furnitureItemSubCategory", 20, R"("id":{0},"name":"分類{0}")");
  table("itemData", items,
        R"("id":{0},"name":"設計図{0}","rarity":2,"mst_item_subcategory_id":{1},)"
        R"("mst_item_effect_group_id":{0},"zec_sale":50,"send_flg":true,"description":"{2}",)"
        R"("reg_date":"2024-01-01 00:00:00","period_date":"0000-00-00 00:00:00")");
  table("itemEffectData", items,
        R"("id":{0},"group_id":{0},"value":{0},"mst_item_function_id":200)");
  table("furnitureItemData", items,
        R"("id":{0},"name":"家具{0}","rarity":2,"zec_sale":50,"send_flg":true,"description":"{2}",)"
        R"("reg_date":"2024-01-01 00:00:00","period_date":"0000-00-00 00:00:00",)"
        R"("mst_furniture_subcategory_id":{1},"mst_furniture_effect_group_id":{0},)"
        R"("upgrade_flg":true,"mst_furniture_shape_id":{1})");
  table("furnitureEffectData", items,
        R"("id":{0},"group_id":{0},"level":0,"value":100,"mst_furniture_function_id":1)");
  // Recipe 7 names target 7 and material group 7, which holds the single materialItemData row 7.
  table("makeRecipeData", items,
        R"("id":{0},"target_type":2,"mst_target_id":{0},"target_level":0,"target_num":1,)"
        R"("difficulty":1,"time":30,"mst_base_material_item_group_id":0,)"
        R"("mst_material_item_group_id":{0})");
  table("materialItemData", items,
        R"("id":{0},"group_id":{0},"target_type":1,"mst_target_id":{1},"target_level":0,)"
        R"("target_num":3)");
  table("shopFurnitureItemData", items,
        R"("id":{0},"mst_item_id":0,"mst_furniture_item_id":{0},"purchase_zec":300,)"
        R"("purchase_vel":0,"purchase_maou_point":0,"purchase_num":1,"zec_sale":30,)"
        R"("total_limit_num":0,"daily_limit_num":0)");
  return json + '}';
}

}  // namespace dovra
