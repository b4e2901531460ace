/*
 * Keeps one view object for each room record of the shown house and finds rooms by id, position or
 * monster. Initialize fills the map from the data store, and the other methods work on that map.
 * Layout edits go through SetRoomItem into the view fields of the current room and leave its
 * record alone. GetUpdateRoomData copies the changed rooms out; after that, UpdateRooms writes the
 * edits into the records, or RemoveUpdateRoomData drops them. The item counts are derived from the
 * view fields, so they are rebuilt after an edit or an undo.
 */
#include "room/room_manager.h"

#include "data/dovra_data_manager.h"
#include "platform/device.h"
#include "platform/random.h"
#include "room/furniture/furniture_manager.h"
#include "room/room_scene.h"
#include "room/room_view_data.h"

namespace dovra {

void RoomManager::Initialize() {
  const auto& rooms = DovraDataManager::instance()->GetRoomsData(RoomScene::isOtherDataMode());
  for (const auto& [id, room] : rooms) {
    AddNewRoomViewData(room);
    // Must follow AddNewRoomViewData, since SetCurrentRoomID refuses an id that Rooms_ does not
    // hold yet.
    if (room->position == Vec3{}) SetCurrentRoomID(id);
  }
  CountUseItemData();
}

bool RoomManager::SetCurrentRoomID(int room_id) {
  if (!Rooms_.contains(room_id)) return false;
  CurrentRoomID_ = room_id;
  return true;
}

std::shared_ptr<RoomViewData> RoomManager::GetRoomData(int room_id) const {
  return Rooms_.Get(room_id > 0 ? room_id : CurrentRoomID_);
}

std::shared_ptr<RoomViewData> RoomManager::GetRoomData(int x, int y, int z) const {
  const Vec3 position{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  for (const auto& [id, room] : Rooms_) {
    if (room->TrnData()->position == position) return room;
  }
  return nullptr;
}

void RoomManager::AddNewRoomViewData(std::shared_ptr<trn::RoomData> room) {
  Rooms_.Add(room->id, std::make_shared<RoomViewData>(room));
}

int RoomManager::GetMonsterRegistRoomID(int user_monster_id) const {
  // With an empty map the random pick below would dereference the end iterator.
  if (Rooms_.empty()) return 0;
  for (const auto& [id, room] : Rooms_) {
    if (room->TrnData()->user_monster_id == user_monster_id) return id;
  }
  const int index = platform::device().random().Range(0, static_cast<int>(Rooms_.size()));
  return std::next(Rooms_.begin(), index)->first;
}

RoomNode* RoomManager::GetPosNode(int x, int y, int z, int room_id) const {
  const auto room = GetRoomData(room_id);
  return room ? room->GetPosNode(x, y, z) : nullptr;
}

RoomNode* RoomManager::FindFreeRoomNode(int room_id) const {
  const auto room = GetRoomData(room_id);
  return room ? room->FindFreeRoomNode() : nullptr;
}

int RoomManager::GetRoomNodeInvasion(int room_id) const {
  const auto room = GetRoomData(room_id);
  // An unknown room gives 0 as well, so a caller cannot tell it from a room with nothing on its
  // floor.
  return room ? room->CountBlockedFloor() : 0;
}

std::shared_ptr<RoomViewData> RoomManager::CheckRoomLimitCount() const {
  for (const auto& [id, room] : Rooms_) {
    // A room with exactly MaxFurnituresPutNum blocked cells still passes.
    if (room->CountBlockedFloor() > FurnitureManager::MaxFurnituresPutNum) return room;
  }
  return nullptr;
}

void RoomManager::ResetAllRoomNode() {
  // Covers the rooms that are off screen too, so afterwards the furniture of each room has to take
  // its cells again, as ViewFurnitures has it do through SetAllFurnituresNode.
  for (const auto& [id, room] : Rooms_) room->ResetRoomNode();
}

std::shared_ptr<RoomViewData> RoomManager::SetRoomItem(int RoomViewData::* item, int mst_item_id) {
  auto room = GetRoomData();
  // The member pointer picks which of the three item fields is set. The record keeps its old
  // value, and that difference is what isUpdate reports.
  if (room) (*room).*item = mst_item_id;
  CountUseItemData();
  return room;
}

std::shared_ptr<RoomViewData> RoomManager::SetRoomBackGround(int mst_item_id) {
  return SetRoomItem(&RoomViewData::CurrentBackGroundItemId, mst_item_id);
}

std::shared_ptr<RoomViewData> RoomManager::SetRoomWall(int mst_item_id) {
  return SetRoomItem(&RoomViewData::CurrentWallItemId, mst_item_id);
}

std::shared_ptr<RoomViewData> RoomManager::SetRoomFloor(int mst_item_id) {
  return SetRoomItem(&RoomViewData::CurrentFloorItemId, mst_item_id);
}

int RoomManager::GetRoomUseItemNum(int mst_item_id) const {
  const auto found = useItemCount_.find(mst_item_id);
  return found == useItemCount_.end() ? 0 : found->second;
}

void RoomManager::CountUseItemData() {
  useItemCount_.clear();
  for (const auto& [id, room] : Rooms_) {
    // Every field counts by itself, 0 included: a room whose three fields are all 0 adds 3 under
    // key 0.
    ++useItemCount_[room->CurrentBackGroundItemId];
    ++useItemCount_[room->CurrentWallItemId];
    ++useItemCount_[room->CurrentFloorItemId];
  }
}

const Records<trn::RoomData>& RoomManager::GetUpdateRoomData() {
  // The list is a member that callers get by reference, so its content lasts only until the next
  // call, UpdateRooms or RemoveUpdateRoomData.
  updateRoomData_.clear();
  for (const auto& [id, room] : Rooms_) {
    if (!room->isUpdate()) continue;
    // The edits go into a clone. The record stays as it was until UpdateRooms, so if the save
    // fails the room still counts as changed.
    updateRoomData_.push_back(room->TrnData()->Clone());
    room->WriteItemsTo(*updateRoomData_.back());
  }
  return updateRoomData_;
}

void RoomManager::UpdateRooms() {
  // The exchange empties the list before the loop, so a second call does nothing. The copies only
  // supply the ids; UpdateData takes the values from the view fields.
  for (const auto& saved : std::exchange(updateRoomData_, {})) Rooms_.Get(saved->id)->UpdateData();
}

void RoomManager::RemoveUpdateRoomData() {
  for (const auto& [id, room] : Rooms_) room->ResetUpdate();
  updateRoomData_.clear();
  CountUseItemData();
}

}  // namespace dovra
