/*
 * Describes three replies around buying: the money alone, items together with money, and the
 * shop's data. Each passes the envelope's fields to the visitor and then its own.
 */
#pragma once

#include <optional>

#include "net/response_base.h"
#include "net/trn/item.h"
#include "net/trn/player.h"
#include "net/trn/shop.h"

namespace dovra::response {

struct MonyeResponse : ResponseBase {
  std::optional<trn::Money> money;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("money", money);
  }
};

struct ItemAndMonyeResponse : ResponseBase {
  std::optional<trn::ItemData> item_data;
  // Separate from item_data: either can be empty while the other is set, so check each before use.
  std::optional<trn::Money> money;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("item_data", item_data);
    field("money", money);
  }
};

struct ShopGetData : ResponseBase {
  std::optional<trn::ShopData> shop_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("shop_data", shop_data);
  }
};

}  // namespace dovra::response
