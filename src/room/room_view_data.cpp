/*
 * Holds a room's grid of cells and the items chosen for it. The constructor lays the cells out in
 * one array, lends their addresses to the path finder and blocks the walls; the searches and
 * counts then read the flags on those cells. The three item fields live beside the record:
 * ResetUpdate fills them from it, isUpdate compares them with it and WriteItemsTo copies them out.
 */
#include "room/room_view_data.h"

#include <algorithm>

#include "core/const_setting.h"
#include "platform/device.h"
#include "platform/random.h"

namespace dovra {
namespace {

constexpr int kWidth = ConstSetting::DEF_ROOM_NODE_MAX_X;
constexpr int kDepth = ConstSetting::DEF_ROOM_NODE_MAX_Y;
constexpr int kHeight = ConstSetting::DEF_ROOM_NODE_MAX_Z;
constexpr int DEF_SARCH_INDEX_RENGE = kWidth * kDepth;  // the layer that monsters walk on
// On the 11 x 11 x 3 grid this is 121 * 3 = 363. z runs slowest, so indices 0 to 120 are exactly
// the cells with z 0.
constexpr int DEF_ROOM_INDEX_RENGE = DEF_SARCH_INDEX_RENGE * kHeight;
constexpr int kPicks = ConstSetting::DEF_SARCH_MAX + 1;

bool IsWall(const RoomNode& node) {
  // Height plays no part, so a wall column is blocked from bottom to top.
  return node.x >= ConstSetting::DEF_ROOM_MAX_X || node.y >= ConstSetting::DEF_ROOM_MAX_Y;
}

}  // namespace

int TruncateToCell(float coordinate) {
  // Limited first, because converting a float that does not fit an int is undefined. The cast
  // drops the fraction towards zero: 2.7 gives 2, and -0.5 gives 0, which is inside the grid.
  return static_cast<int>(std::fmax(std::fmin(coordinate, 1e6f), -1e6f));
}

int RoundToCell(float coordinate) { return TruncateToCell(std::nearbyint(coordinate)); }

void RoomNode::Clear() {
  placement = tilePlacement = moveFlg = false;
  route::Node::Clear();
}

bool RoomNode::IsFloor() const { return z == 0 && !IsWall(*this); }

RoomViewData::RoomViewData(std::shared_ptr<trn::RoomData> room) : TrnData_(std::move(room)) {
  // The path finder keeps pointers to the cells. Without the reserve, a growing vector would move
  // them and leave those pointers dangling.
  nodes_.reserve(DEF_ROOM_INDEX_RENGE);
  std::vector<route::Node*> area;
  for (int z = 0; z < kHeight; ++z) {
    for (int y = 0; y < kDepth; ++y) {
      for (int x = 0; x < kWidth; ++x) area.push_back(&nodes_.emplace_back(x, y, z));
    }
  }
  astar_.SetArea(kWidth, kDepth, kHeight, std::move(area));
  ResetRoomNode();
  ResetUpdate();
}

RoomNode* RoomViewData::GetPosNode(int x, int y, int z) {
  if (x < 0 || x >= kWidth || y < 0 || y >= kDepth || z < 0 || z >= kHeight) return nullptr;
  // Needs Pos2ID to number the cells as the constructor lays them out, x fastest.
  return &nodes_[astar_.Pos2ID(x, y, z)];
}

RoomNode* RoomViewData::FindFreeRoomNode() {
  platform::Random& random = platform::device().random();
  for (int pick = 0; pick < kPicks; ++pick) {
    // The draw includes wall cells, which moveCheck rejects since ResetRoomNode blocks them. Draws
    // are independent and may hit the same cell twice.
    RoomNode& node = nodes_[random.Range(0, DEF_SARCH_INDEX_RENGE)];
    if (!node.moveCheck()) return &node;
  }
  return nullptr;
}

RoomNode& RoomViewData::FindPlaceToStand() {
  if (RoomNode* node = FindFreeRoomNode()) return *node;
  // Better beside another monster than inside the furniture.
  return *std::ranges::min_element(nodes_, {}, [](const RoomNode& node) {
    // False sorts before true, so the order of preference is a floor cell, then one without
    // furniture, then one that no monster has reserved. A blocked cell is chosen only if the whole
    // floor is blocked.
    return std::tuple(!node.IsFloor(), node.invasion, node.moveFlg);
  });
}

bool RoomViewData::FindRoute(RoomNode& start, RoomNode& goal, std::vector<route::Node*>& route) {
  return astar_.FindRoute(start, goal, route);
}

int RoomViewData::CountBlockedFloor() const {
  return static_cast<int>(std::ranges::count_if(
      nodes_, [](const RoomNode& node) { return node.IsFloor() && node.invasion; }));
}

void RoomViewData::ResetRoomNode() {
  for (RoomNode& node : nodes_) {
    node.Clear();
    // Set after Clear, so that the walls end up blocked and all other cells free.
    node.invasion = IsWall(node);
  }
}

bool RoomViewData::isUpdate() const {
  return CurrentFloorItemId != TrnData_->floor_mst_item_id ||
         CurrentWallItemId != TrnData_->wall_mst_item_id ||
         CurrentBackGroundItemId != TrnData_->background_mst_item_id;
}

void RoomViewData::WriteItemsTo(trn::RoomData& room) const {
  room.floor_mst_item_id = CurrentFloorItemId;
  room.wall_mst_item_id = CurrentWallItemId;
  room.background_mst_item_id = CurrentBackGroundItemId;
}

void RoomViewData::ResetUpdate() {
  CurrentFloorItemId = TrnData_->floor_mst_item_id;
  CurrentWallItemId = TrnData_->wall_mst_item_id;
  CurrentBackGroundItemId = TrnData_->background_mst_item_id;
}

}  // namespace dovra
