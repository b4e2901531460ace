/*
 * Describes two replies that each carry one optional list about rooms, either the room functions
 * or the rooms themselves. Both visit the envelope's fields before their own.
 */
#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/room.h"

namespace dovra::response {

struct RoomFunctions : ResponseBase {
  std::optional<Records<trn::RoomFunctionData>> room_function_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("room_function_data", room_function_data);
  }
};

struct RoomEnhances : ResponseBase {
  std::optional<Records<trn::RoomData>> room_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("room_data", room_data);
  }
};

}  // namespace dovra::response
