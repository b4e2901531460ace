#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/local_mono_manager.h"
#include "net/records.h"
#include "net/trn/room.h"

namespace dovra {

class Animator;
struct RoomNode;
class RoomViewData;

// The rooms of the house that is shown, and which of them is on screen.
// Wherever a room is asked for by id, 0 or less means the current one.
class RoomManager : public LocalMonoManager<RoomManager> {
 public:
  const RecordMap<RoomViewData>& Rooms() const { return Rooms_; }
  // 0 in a house without a room at the lattice's origin.
  int CurrentRoomID() const { return CurrentRoomID_; }
  // False, and no change, for an unknown room.
  bool SetCurrentRoomID(int room_id);

  // Null when there is no such room.
  std::shared_ptr<RoomViewData> GetRoomData(int room_id = 0) const;
  std::shared_ptr<RoomViewData> GetRoomData(int x, int y, int z) const;
  void AddNewRoomViewData(std::shared_ptr<trn::RoomData> room);
  // The room whose master the monster is, or else any room; 0 in a house without rooms.
  int GetMonsterRegistRoomID(int user_monster_id) const;

  // ---- The grids

  RoomNode* GetPosNode(int x, int y, int z, int room_id = 0) const;
  RoomNode* FindFreeRoomNode(int room_id = 0) const;
  int GetRoomNodeInvasion(int room_id) const;
  // The first room with more blocked cells than allowed, or null.
  std::shared_ptr<RoomViewData> CheckRoomLimitCount() const;
  void ResetAllRoomNode();

  // ---- Backdrop, wall and floor in the layout editor. The setters give the current room.

  std::shared_ptr<RoomViewData> SetRoomBackGround(int mst_item_id);
  std::shared_ptr<RoomViewData> SetRoomWall(int mst_item_id);
  std::shared_ptr<RoomViewData> SetRoomFloor(int mst_item_id);
  // How many rooms use the item, unsaved changes included.
  int GetRoomUseItemNum(int mst_item_id) const;
  void CountUseItemData();

  // Copies of the changed rooms, to be saved. UpdateRooms follows when the server has taken them.
  const Records<trn::RoomData>& GetUpdateRoomData();
  void UpdateRooms();
  // Undoes what is not saved.
  void RemoveUpdateRoomData();

  // Hears the frame events of backdrop, floor, wall and furniture. None of them means anything.
  static void CustomDispatchEventCallback(const std::vector<std::string>&, Animator&) {}

 protected:
  void Initialize() override;

 private:
  std::shared_ptr<RoomViewData> SetRoomItem(int RoomViewData::* item, int mst_item_id);

  RecordMap<RoomViewData> Rooms_;
  int CurrentRoomID_ = 0;
  std::map<int, int> useItemCount_;  // by master item id
  Records<trn::RoomData> updateRoomData_;
};

}  // namespace dovra
