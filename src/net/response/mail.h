/*
 * Defines the post replies, with optional parts after the ResponseBase fields.
 */
#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/item.h"
#include "net/trn/mail.h"
#include "net/trn/player.h"

namespace dovra::response {

struct PostGetData : ResponseBase {
  // An empty optional means that no list was set, which differs from a list with no posts in it.
  std::optional<Records<trn::PostData>> post_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("post_data", post_data);
  }
};

struct PostReceipData : ResponseBase {
  std::optional<trn::ItemData> item_data;
  std::optional<trn::Money> money;
  std::optional<Records<trn::PostData>> post_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("item_data", item_data);
    field("money", money);
    field("post_data", post_data);
  }
};

}  // namespace dovra::response
