#pragma once

#include <memory>
#include <vector>

#include "net/trn/room.h"
#include "util/astar.h"

namespace dovra {

// One cell of a room's grid.
struct RoomNode : route::Node {
  using route::Node::Node;

  void Clear() override;
  bool moveCheck() const { return invasion || moveFlg; }
  bool IsFloor() const;

  bool placement = false;      // taken by standing furniture
  bool tilePlacement = false;  // taken by a rug
  bool moveFlg = false;        // a monster rests here or is on its way here
};

// One room: its grid, and the backdrop, wall and floor that it shows.
//
// The grid is 11 x 11 x 3. The floor is 9 x 9; the two outer rows are the walls, and are blocked.
class RoomViewData {
 public:
  explicit RoomViewData(std::shared_ptr<trn::RoomData> room);
  RoomViewData(const RoomViewData&) = delete;
  RoomViewData& operator=(const RoomViewData&) = delete;

  const std::shared_ptr<trn::RoomData>& TrnData() const { return TrnData_; }

  // Null outside the grid.
  RoomNode* GetPosNode(int x, int y, int z);
  // A random cell that is neither blocked nor reserved. In a full room it may miss the last few,
  // and give null.
  RoomNode* FindFreeRoomNode();
  // Where a monster can be put, however full the room is.
  RoomNode& FindPlaceToStand();
  bool FindRoute(RoomNode& start, RoomNode& goal, std::vector<route::Node*>& route);
  int CountBlockedFloor() const;
  void ResetRoomNode();

  // Whether the three items differ from the record's.
  bool isUpdate() const;
  void WriteItemsTo(trn::RoomData& room) const;
  void UpdateData() { WriteItemsTo(*TrnData_); }
  void ResetUpdate();

  // 0 is the default floor or wall, or no backdrop; a wall of -1 is none.
  int CurrentFloorItemId = 0;
  int CurrentWallItemId = 0;
  int CurrentBackGroundItemId = 0;

 private:
  std::shared_ptr<trn::RoomData> TrnData_;
  std::vector<RoomNode> nodes_;
  route::Astar astar_;
};

// A coordinate as a whole cell: with its fraction dropped, or the nearest (halves to the even one).
// One that is far outside any grid stays outside.
int TruncateToCell(float coordinate);
int RoundToCell(float coordinate);

}  // namespace dovra
