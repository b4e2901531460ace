#pragma once

#include <memory>
#include <string>

#include "data/requests/request_manager.h"
#include "net/records.h"
#include "net/trn/item.h"
#include "net/trn/room.h"

namespace dovra {

// The calls on the rooms of the player's house.
class RoomDataManager : public RequestManager<RoomDataManager> {
 public:
  // Takes the changed pieces and rooms only. Putting them into the store is left to the caller.
  CommunicationBiginStatus Send_RoomChangeLayout(
      Records<trn::FurnitureItemData> furniture_item_data, Records<trn::RoomData> room_data,
      ViewStep view_callback);
  // Adds a room at that place of the house lattice.
  CommunicationBiginStatus Send_RoomEnhances(int mst_item_id, Vec3 position,
                                             ViewStep view_callback);
  CommunicationBiginStatus Send_RoomBoost(int mst_item_id, ViewStep view_callback);
  // `fid` is the room function.
  CommunicationBiginStatus Send_RoomBoostEnd(int fid, std::shared_ptr<TimerData> td,
                                             ViewStep view_callback);
  CommunicationBiginStatus Send_RoomChangeName(int room_id, std::string room_name,
                                               ViewStep view_callback);
  // A `monster_id` of 0 leaves the room without a master.
  CommunicationBiginStatus Send_RoomChangeRoomMaster(int room_id, int monster_id,
                                                     ViewStep view_callback);
};

}  // namespace dovra
