/*
 * Lists the fields of the reply that carries the user's settings: the envelope's first, then the
 * one optional record.
 */
#pragma once

#include <optional>

#include "net/response_base.h"
#include "net/trn/settings.h"

namespace dovra::response {

struct OptionResponse : ResponseBase {
  std::optional<trn::UserSettingData> user_setting_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("user_setting_data", user_setting_data);
  }
};

}  // namespace dovra::response
