/*
 * Defines request bodies for laying out, enhancing, boosting and naming rooms and for choosing a
 * room's master.
 */
#pragma once

#include <string>

#include "net/records.h"
#include "net/trn/item.h"
#include "net/trn/room.h"

namespace dovra::post {

// Holds the changed pieces and rooms only.
struct RoomChangeLayout {
  trn::ItemData item_data;
  // The list holds shared pointers, so a room edited after being added but before the body is
  // written goes out in its edited state; `item_data` is held by value. No element may be null.
  Records<trn::RoomData> room_data;

  void Fields(auto& field) {
    field("item_data", item_data);
    field("room_data", room_data);
  }
};

struct RoomEnhances {
  int mst_item_id = 0;
  int x = 0;
  int y = 0;
  int z = 0;

  void Fields(auto& field) {
    field("mst_item_id", mst_item_id);
    field("x", x);
    field("y", y);
    field("z", z);
  }
};

struct RoomBoost {
  int mst_item_id = 0;

  void Fields(auto& field) { field("mst_item_id", mst_item_id); }
};

// `fid` is the room function.
struct RoomBoostEnd {
  int fid = 0;

  void Fields(auto& field) { field("fid", fid); }
};

struct RoomChangeName {
  int room_id = 0;
  std::string name;

  void Fields(auto& field) {
    field("room_id", room_id);
    field("name", name);
  }
};

struct RoomChangeRoomMaster {
  int room_id = 0;
  int monster_id = 0;

  void Fields(auto& field) {
    field("room_id", room_id);
    field("monster_id", monster_id);
  }
};

}  // namespace dovra::post
