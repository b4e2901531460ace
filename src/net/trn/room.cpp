#include "net/trn/room.h"

#include <fmt/core.h>

#include <cmath>

#include "core/game_clock.h"

namespace dovra::trn {

std::string RoomData::RoomName() const {
  return name.empty() ? GetDefaultRoomName(position.x, position.y, position.z) : name;
}

std::string RoomData::GetDefaultRoomName(float pos_x, float pos_y, float pos_z) {
  // The ground floor is the first. Adding 0 keeps a negative zero from showing its sign.
  const float floor = std::trunc(pos_z) + (pos_z >= 0 ? 1.f : 0.f);
  return fmt::format("{}階 {}:{}", floor, pos_x + 0.f, pos_y + 0.f);
}

void RoomFunctionData::UpdateData(const RoomFunctionData& other) {
  *this = other;
  AfterRead();
}

void RoomFunctionData::AfterRead() {
  addLimitDate_ = DateTime::Parse(add_limit_date).value_or(GameClock::NowTime());
}

}  // namespace dovra::trn
