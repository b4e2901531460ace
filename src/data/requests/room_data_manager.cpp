/*
 * Sends the calls on rooms and brings the shared store in line once a reply is in. Each method
 * builds its request, hands it to Call, and gives Send the view's callback together with a lambda
 * that changes the store, so nothing in the store moves at the time of sending. Where the reply
 * carries rooms or room functions, those are stored; a new name or room master is written from the
 * values that were sent.
 */
#include "data/requests/room_data_manager.h"

#include "content/master/master_data.h"
#include "data/requests/call.h"
#include "data/saturate.h"
#include "data/timer_manager.h"
#include "net/post/room.h"
#include "net/response/room.h"

namespace dovra {
namespace {

// Gives a reference into the record that the store holds, so assigning through it changes the
// store itself. The local pointer ends with this function, so use the reference at once, as the
// callers below do, and don't keep it.
trn::RoomData& OwnRoom(int room_id) {
  const auto room = Store().GetRoomData(room_id);
  Expect(room != nullptr, "the room is not held");
  return *room;
}

// One item can act on several room functions. Each effect is mapped to a room function id, and a
// function that the store does not hold is skipped. The end dates come from the store, not from
// the item.
void StartBoostTimers(int mst_item_id) {
  const auto effects = MasterData::GetStackItemEffectsForItemID(mst_item_id);
  if (!effects) return;
  for (const auto& [item_function_id, unused] : *effects) {
    const int id = ConstSetting::ItemFunctionToRoomFunctionID(item_function_id);
    if (const auto function = Store().GetRoomFunctionData(id))
      TimerManager::instance()->AddTimerData(*function);
  }
}

}  // namespace

CommunicationBiginStatus RoomDataManager::Send_RoomChangeLayout(
    Records<trn::FurnitureItemData> furniture_item_data, Records<trn::RoomData> room_data,
    ViewStep view_callback) {
  const post::RoomChangeLayout request{{.furnitureItemData = furniture_item_data}, room_data};
  return Call(this, API::RoomChangeLayout, request)
      .Send(view_callback, [](const response::RoomFunctions& reply) {
        // The placed pieces give the functions, so a save answered without them leaves the store
        // wrong, and the player's data is loaded again.
        Store().SetRoomFunctionData(Required(reply.room_function_data));
      });
}

CommunicationBiginStatus RoomDataManager::Send_RoomEnhances(int mst_item_id, Vec3 position,
                                                            ViewStep view_callback) {
  // The place is sent in whole numbers, a half going to the even one: 2.5 is sent as 2 and 3.5 as
  // 4.
  const post::RoomEnhances request{mst_item_id, RoundToEven(position.x), RoundToEven(position.y),
                                   RoundToEven(position.z)};
  return Call(this, API::RoomEnhances, request)
      .Send(view_callback, [=](const response::RoomEnhances& reply) {
        // The new room is checked and added before the item is spent and the capacity grows.
        Expect(Store().AddNewRoomData(Single(reply.room_data)), "the room is held already");
        UseUp(mst_item_id);
        AddMonsterCapacity(1);
      });
}

CommunicationBiginStatus RoomDataManager::Send_RoomBoost(int mst_item_id, ViewStep view_callback) {
  return Call(this, API::RoomBoost, post::RoomBoost{mst_item_id})
      .Send(view_callback, [=](const response::RoomFunctions& reply) {
        // The functions have to be stored first, because StartBoostTimers reads the new end dates
        // from the store. A function whose timer is still running gets its end moved, not a second
        // timer.
        Store().SetRoomFunctionData(Required(reply.room_function_data));
        StartBoostTimers(mst_item_id);
        UseUp(mst_item_id);
      });
}

CommunicationBiginStatus RoomDataManager::Send_RoomBoostEnd(int fid, std::shared_ptr<TimerData> td,
                                                            ViewStep view_callback) {
  return Call(this, API::RoomBoostEnd, post::RoomBoostEnd{fid})
      .Ending(td)
      .Send(view_callback, [](const response::RoomFunctions& reply) {
        Store().SetRoomFunctionData(Required(reply.room_function_data));
      });
}

CommunicationBiginStatus RoomDataManager::Send_RoomChangeName(int room_id, std::string room_name,
                                                              ViewStep view_callback) {
  // No reply data is read here. The lambda holds its own copies of the id and the name, since it
  // runs after this function has returned.
  return Call(this, API::RoomChangeName, post::RoomChangeName{room_id, room_name})
      .Send(view_callback, [=] { OwnRoom(room_id).name = room_name; });
}

CommunicationBiginStatus RoomDataManager::Send_RoomChangeRoomMaster(int room_id, int monster_id,
                                                                    ViewStep view_callback) {
  return Call(this, API::RoomChangeRoomMaster, post::RoomChangeRoomMaster{room_id, monster_id})
      .Send(view_callback, [=] { OwnRoom(room_id).user_monster_id = monster_id; });
}

}  // namespace dovra
