/*
 * Rows of the shop's sets and of the currency packs. Fields pairs each column name with its
 * member, and AfterRead then folds the two item columns of a set into one.
 */
#pragma once

#include <string>

#include "content/master/mst_named_record.h"

namespace dovra {

struct MstShopData {
  int id = 0;
  int mst_item_id = 0;  // once read, the furniture item too
  int mst_furniture_item_id = 0;
  int purchase_zec = 0;
  int purchase_vel = 0;
  int purchase_maou_point = 0;
  int purchase_num = 0;  // items in one set
  int zec_sale = 0;
  int total_limit_num = 0;
  int daily_limit_num = 0;

  // Run it after Fields. A row with furniture item 40001 ends with 40001 in both members, so
  // mst_item_id alone no longer tells the kind; mst_furniture_item_id above 0 does.
  void AfterRead() {
    if (mst_furniture_item_id > 0) mst_item_id = mst_furniture_item_id;
  }

  void Fields(auto& field) {
    field("id", id);
    field("mst_item_id", mst_item_id);
    field("mst_furniture_item_id", mst_furniture_item_id);
    field("purchase_zec", purchase_zec);
    field("purchase_vel", purchase_vel);
    field("purchase_maou_point", purchase_maou_point);
    field("purchase_num", purchase_num);
    field("zec_sale", zec_sale);
    field("total_limit_num", total_limit_num);
    field("daily_limit_num", daily_limit_num);
  }
};

// A pack of premium currency in a store.
struct MstProductData : MstNamedRecord {
  int price = 0;
  int vel = 0;
  int free_vel = 0;
  std::string description;
  std::string product_id;
  int store_type = 0;
  int img_id = 0;

  void Fields(auto& field) {
    // The base's Fields is hidden by this one and has to be called for id and name.
    MstNamedRecord::Fields(field);
    field("price", price);
    field("vel", vel);
    field("free_vel", free_vel);
    field("description", description);
    field("product_id", product_id);
    field("store_type", store_type);
    field("img_id", img_id);
  }
};

}  // namespace dovra
