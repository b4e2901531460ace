/*
 * Defines the gacha replies, each visiting the ResponseBase fields first and then its own optional
 * parts.
 */
#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/gacha.h"
#include "net/trn/player.h"

namespace dovra::response {

struct GachaGetData : ResponseBase {
  std::optional<Records<trn::GachaData>> gacha_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("gacha_data", gacha_data);
  }
};

// Brings the results together with the money and the gacha list, each optional, so check one
// before use.
struct GachaPlay : ResponseBase {
  std::optional<Records<trn::GachaResultData>> gacha_result_data;
  std::optional<trn::Money> money;
  std::optional<Records<trn::GachaData>> gacha_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("gacha_result_data", gacha_result_data);
    field("money", money);
    field("gacha_data", gacha_data);
  }
};

// A reply type of its own, although the request shares its body with GachaGetData.
struct GachaGetLineUp : ResponseBase {
  std::optional<trn::GachaRateData> gacha_rate_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("gacha_rate_data", gacha_rate_data);
  }
};

}  // namespace dovra::response
