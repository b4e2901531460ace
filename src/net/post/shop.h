/*
 * Defines request bodies for buying and selling and for having a store receipt verified.
 */
#pragma once

#include <string>
#include <vector>

#include "core/const_setting.h"

namespace dovra::post {

struct ShopBuyItem {
  int mst_shop_id = 0;
  ConstSetting::ItemType item_type{};
  int num = 0;

  void Fields(auto& field) {
    field("mst_shop_id", mst_shop_id);
    field("item_type", item_type);
    field("num", num);
  }
};

struct ShopSellStackItem {
  int mst_item_id = 0;
  int num = 0;

  void Fields(auto& field) {
    field("mst_item_id", mst_item_id);
    field("num", num);
  }
};

struct ShopSellFurnitureItem {
  // May name several pieces at once in spite of the singular name, and so has no `num` as
  // ShopSellStackItem has.
  std::vector<int> user_furniture_id;

  void Fields(auto& field) { field("user_furniture_id", user_furniture_id); }
};

struct ReceiptVerifyAndroid {
  int mst_product_id = 0;
  // A signature matches only the exact bytes that were signed, so this text must not be trimmed or
  // reformatted on its way.
  std::string signed_data;
  std::string signature;

  void Fields(auto& field) {
    field("mst_product_id", mst_product_id);
    field("signed_data", signed_data);
    field("signature", signature);
  }
};

struct ReceiptVerifyIphone {
  int mst_product_id = 0;
  std::string receipt;
  std::string confirmation_code;

  void Fields(auto& field) {
    field("mst_product_id", mst_product_id);
    field("receipt", receipt);
    field("confirmation_code", confirmation_code);
  }
};

}  // namespace dovra::post
