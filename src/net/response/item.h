/*
 * Defines the replies that carry items or workshop jobs, on top of the common ResponseBase fields.
 */
#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/activity.h"
#include "net/trn/item.h"

namespace dovra::response {

struct ItemResponse : ResponseBase {
  std::optional<trn::ItemData> item_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("item_data", item_data);
  }
};

struct MakeItemStart : ResponseBase {
  std::optional<Records<trn::MakingData>> making_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("making_data", making_data);
  }
};

struct MakeItemEnd : ResponseBase {
  std::optional<trn::ItemData> item_data;
  // Has no empty state, unlike the optional beside it: false is both the starting value and a
  // possible answer.
  bool result = false;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("item_data", item_data);
    field("result", result);
  }
};

}  // namespace dovra::response
