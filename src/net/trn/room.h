#pragma once

#include <memory>
#include <string>

#include "platform/date_time.h"
#include "platform/geometry.h"

namespace dovra::trn {

struct RoomData {
  int id = 0;
  std::string name;         // empty until the player names it
  int user_monster_id = 0;  // the room's master, or 0
  Vec3 position;            // on the house lattice; z is the floor
  int floor_mst_item_id = 0;
  int wall_mst_item_id = 0;
  int background_mst_item_id = 0;

  std::string RoomName() const;
  static std::string GetDefaultRoomName(float pos_x, float pos_y, float pos_z);
  std::shared_ptr<RoomData> Clone() const { return std::make_shared<RoomData>(*this); }

  void Fields(auto& field) {
    field("id", id);
    field("name", name);
    field("user_monster_id", user_monster_id);
    field("position", position);
    field("floor_mst_item_id", floor_mst_item_id);
    field("wall_mst_item_id", wall_mst_item_id);
    field("background_mst_item_id", background_mst_item_id);
  }
};

// An effect on the whole house, given by a piece of furniture and raised for a time by a boost.
struct RoomFunctionData {
  int mst_room_function_id = 0;
  float base_value = 0;
  int furniture_item_id = 0;
  float furniture_value = 0;
  float add_value = 0;         // from the running boost
  std::string add_limit_date;  // empty without a boost

  // The end of the boost; without one, the time at which the record was read.
  DateTime AddLimitDate() const { return addLimitDate_; }
  float AllValue() const { return base_value + furniture_value + add_value; }
  float AllRateValue() const { return AllValue() * 0.0001f; }
  void UpdateData(const RoomFunctionData& other);
  void AfterRead();

  void Fields(auto& field) {
    field("mst_room_function_id", mst_room_function_id);
    field("base_value", base_value);
    field("furniture_item_id", furniture_item_id);
    field("furniture_value", furniture_value);
    field("add_value", add_value);
    field("add_limit_date", add_limit_date);
  }

 private:
  DateTime addLimitDate_;
};

}  // namespace dovra::trn
