/*
 * Loads a small, fixed set of linked tables into MasterData for the lifetime of one object and
 * resets MasterData when that object goes. Load and Reset are called on the class, so the loaded
 * tables are shared state and not a member of the guard. Rows are tied together by id and group
 * id: item 11 has effect group 21, whose one row carries value 7, the id of a make recipe for
 * furniture 1. Some links lead nowhere on purpose of lookup tests, such as species 2 with genus
 * 404, so a new row must not take the id 404.
 */
#pragma once

#include <stdexcept>

#include "content/master/master_data.h"

namespace dovra {

// Small master data with a row in every table.
//
// Stack items: 1 and 2 are meals (2 cannot be sold), 3 boosts room functions 1 and 5, 4 is a floor,
// 11 and 12 name make recipes, 13 a strengthen and a disintegrate recipe. Furniture: 1 is a bed,
// with the id of a meal on purpose, and 50 a chest.
inline constexpr const char* kTestMasterJson = R"({
"itemCategory": [{"id": 1, "name": "道具"}, {"id": 4, "name": "家具"}],
"itemSubCategory": [
  {"id": 13, "name": "設計図", "mst_item_category_id": 1},
  {"id": 10, "name": "ごはん", "mst_item_category_id": 1},
  {"id": 20, "name": "床", "mst_item_category_id": 9},
  {"id": 26, "name": "家具", "mst_item_category_id": 4}],
"itemData": [
  {"id": 1, "name": "パン", "rarity": 2, "mst_item_subcategory_id": 10, "zec_sale": 5},
  {"id": 2, "name": "スープ", "rarity": 1, "mst_item_subcategory_id": 10},
  {"id": 3, "name": "お香", "mst_item_subcategory_id": 77, "mst_item_effect_group_id": 30},
  {"id": 4, "name": "木の床", "mst_item_subcategory_id": 20},
  {"id": 11, "name": "寝台の図", "mst_item_subcategory_id": 13, "mst_item_effect_group_id": 21},
  {"id": 12, "name": "古い図", "mst_item_subcategory_id": 13, "mst_item_effect_group_id": 20},
  {"id": 13, "name": "改造の図", "mst_item_subcategory_id": 13, "mst_item_effect_group_id": 22}],
"itemEffectData": [
  {"id": 1, "group_id": 20, "value": 8, "mst_item_function_id": 200},
  {"id": 2, "group_id": 21, "value": 7, "mst_item_function_id": 200},
  {"id": 3, "group_id": 20, "value": 8, "mst_item_function_id": 200},
  {"id": 4, "group_id": 20, "value": 404, "mst_item_function_id": 200},
  {"id": 5, "group_id": 22, "value": 7, "mst_item_function_id": 202},
  {"id": 6, "group_id": 22, "value": 7, "mst_item_function_id": 201},
  {"id": 7, "group_id": 30, "value": 60, "mst_item_function_id": 300},
  {"id": 8, "group_id": 30, "value": 60, "mst_item_function_id": 304}],
"itemFunctionData": [{"id": 200}, {"id": 201}, {"id": 202}, {"id": 300}],
"furnitureItemData": [
  {"id": 1, "name": "寝台", "rarity": 3, "zec_sale": 40, "mst_furniture_subcategory_id": 3,
   "mst_furniture_effect_group_id": 30, "mst_furniture_shape_id": 6},
  {"id": 50, "name": "宝箱", "rarity": 4, "mst_furniture_subcategory_id": 4}],
"furnitureItemCategory": [{"id": 2, "name": "収納"}, {"id": 1, "name": "寝具"}],
"furnitureItemSubCategory": [
  {"id": 3, "name": "ベッド", "mst_furniture_category_id": 1},
  {"id": 4, "name": "チェスト", "mst_furniture_category_id": 2}],
"furnitureShapesData": [
  {"id": 6, "size": {"x": 2, "y": 3, "z": 1}, "wall_flg": true, "resources": [
    {"position": {"x": 0, "y": 1, "z": 0}, "size": {"x": 2, "y": 2, "z": 1}, "noEntry": true}]}],
"furnitureEffectData": [
  {"id": 1, "group_id": 30, "level": 0, "value": 100, "mst_furniture_function_id": 1},
  {"id": 2, "group_id": 30, "level": 0, "value": 50, "mst_furniture_function_id": 1},
  {"id": 3, "group_id": 30, "level": 1, "value": 200, "mst_furniture_function_id": 1}],
"furnitureFunctionData": [{"id": 1, "name": "休息"}],
"roomFunctionData": [{"id": 1, "name": "スタミナ回復"}],
"makeRecipeData": [
  {"id": 7, "Type": 3, "target_type": 2, "mst_target_id": 1, "mst_material_item_group_id": 1},
  {"id": 8, "target_type": 2, "mst_target_id": 1, "mst_material_item_group_id": 404},
  {"id": 9, "target_type": 1, "mst_target_id": 2, "mst_material_item_group_id": 1}],
"strengthenRecipeData": [
  {"id": 7, "target_type": 2, "mst_target_id": 1, "target_level": 1,
   "mst_base_material_item_group_id": 1, "mst_material_item_group_id": 1}],
"disintegrateRecipeData": [
  {"id": 7, "target_type": 1, "mst_target_id": 1, "mst_base_material_item_group_id": 1}],
"baseMaterialItemData": [
  {"id": 1, "group_id": 1, "target_type": 2, "mst_target_id": 1, "target_num": 2}],
"materialItemData": [
  {"id": 1, "group_id": 1, "target_type": 1, "mst_target_id": 1, "target_num": 3},
  {"id": 2, "group_id": 1, "target_type": 1, "mst_target_id": 2, "target_num": 1}],
"recipeDifficultyData": [{"id": 1, "rate": 90}],
"monsterSpeciesData": [
  {"id": 1, "genus_id": 3, "name": "コウモリ", "description": "夜に飛ぶ。"},
  {"id": 2, "genus_id": 404, "name": "スライム"}],
"monsterGenusData": [{"id": 3, "name": "魔獣"}],
"monsterAttributeData": [{"id": 1, "name": "炎", "battle_skills": [{"id": 5, "name": "火の粉"}]}],
"shopStackItemData": [
  {"id": 1, "mst_item_id": 1, "mst_furniture_item_id": -1, "purchase_zec": 10, "daily_limit_num": 3},
  {"id": 2, "mst_item_id": 1, "purchase_vel": 1, "total_limit_num": 5}],
"shopFurnitureItemData": [{"id": 1, "mst_item_id": 5, "mst_furniture_item_id": 1, "purchase_zec": 300}],
"explorationPlaceData": [{"id": 1, "name": "迷いの森", "limit_species": [2]}],
"postCategoryData": [{"id": 1, "name": "プレゼント"}],
"questData": [
  {"id": 1, "type": 0, "name": "はじめてのごはん", "priod_date": "0000-00-00 00:00:00"},
  {"id": 2, "type": 1, "name": "毎日のお世話", "priod_date": "2024-07-01 00:00:00"},
  {"id": 3, "type": 9, "name": "知らない種類"}],
"questRewardsData": [{"id": 1, "group_id": 1, "type": 3, "amount": 100}, {"id": 2, "group_id": 1}],
"questMissionTypeData": [{"id": 1, "name": "ごはんを{1}回あげる"}],
"questMissionValueData": [{"id": 1, "groupId": 5, "targetId": 1, "value": 3}],
"styleData": [{"id": 3, "name": "魔女"}, {"id": 1, "name": "騎士"}],
"experienceData": [{"group_id": 1, "level": 2, "value": 30}, {"group_id": 2, "level": 2, "value": 45}],
"diaryTypesData": [{"id": 1, "name": "おでかけ"}, {"id": 2, "name": "侵蝕"}],
"productsData": [{"id": 1, "store_type": 1, "vel": 10}, {"id": 1, "store_type": 2, "vel": 12}],
"assetVersionData": [{"id": 1, "file_name": "f001", "android_hash": "ab", "android_crc": 4294967295}]
})";

// Keeps kTestMasterJson loaded for as long as it lives.
struct TestMasterData {
  // Loading in the constructor means that the tables are ready for whatever is constructed after
  // this object. A fixture that holds it as a member must therefore declare it before the members
  // that read master data, as TestStore does with its world and managers. The JSON is parsed again
  // for each object, so nothing a previous test did to the tables is carried over.
  TestMasterData() {
    // Load has to accept the dangling links and the sparse rows: item 12 has effect group 20 with
    // the values 8, 8 and 404, so it names one recipe twice and one that has no row, and that must
    // not make the load fail. If Load does return false, the exception leaves a constructor, so
    // the destructor does not run and Reset is not called for this object.
    if (!MasterData::Load(kTestMasterJson))
      throw std::logic_error("the test master data is faulty");
  }
  // The reset keeps these rows from reaching a later test that expects no master data. Because the
  // data is shared, two of these objects must not overlap: the first to be destroyed would reset
  // the tables while the other still counts on them. Pointers or references into the tables must
  // not be used after this either.
  ~TestMasterData() { MasterData::Reset(); }
};

}  // namespace dovra
