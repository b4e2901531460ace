/*
 * Holds one piece's current placement beside the stored one and translates it into taken cells of
 * the room grid. The constructor looks up the item, its master data and its shape in turn; if one
 * is missing, MstShapes stays null and the piece never becomes isInit. Except for a twin,
 * InitDirectionType has to run before SetNode and RemoveNode have any effect. Marking and
 * collision testing share one walk, ForEachCell. ResetUpdate and UpdateData copy the placement in
 * opposite directions, and a twin takes part in neither.
 */
#include "room/furniture/furniture_view_data.h"

#include "content/master/master_data.h"
#include "content/resource_manager.h"
#include "data/dovra_data_manager.h"
#include "platform/log.h"
#include "room/room_manager.h"
#include "room/room_scene.h"
#include "room/room_view_data.h"

namespace dovra {
namespace {

using namespace FurnitureUtility;

bool IsFlat(const MstFurnitureShapeData& part) { return part.position.z == 0 && part.size.z == 0; }

}  // namespace

FurnitureViewData::FurnitureViewData(int furniture_item_data_id, bool put_flg)
    : UserFurnitureItemID(furniture_item_data_id),
      FurnitureItemData(DovraDataManager::instance()->GetFurnitureData(
          furniture_item_data_id, RoomScene::isOtherDataMode())) {
  if (!FurnitureItemData) {
    LogError("所持していない家具表示データを生成しました。");
    return;
  }
  MstFurniture = MasterData::GetFurnitureItemData(FurnitureItemData->mst_furniture_item_id);
  if (!MstFurniture) {
    LogError("マスタのない家具表示データを生成しました。 ID : {0}",
             FurnitureItemData->mst_furniture_item_id);
    return;
  }
  MstShapes = MasterData::GetMasterFurnitureShapeData(MstFurniture->mst_furniture_shape_id);
  if (!MstShapes) {
    LogError("家具形状データのない家具表示データを生成しました。 ID : {0}",
             MstFurniture->mst_furniture_shape_id);
    return;
  }
  // The current placement has to be set before the twin is made, since MakeIllusion derives the
  // twin's from it.
  if (put_flg) ResetUpdate();
  if (isGate()) IllusionData_ = MakeIllusion();
}

FurnitureViewData::~FurnitureViewData() {
  // The twin holds a plain pointer to its gate and may outlive it, so the pointer is cleared here.
  if (IllusionData_) IllusionData_->IllusionBaseData_ = nullptr;
}

// A gate in a back wall comes out one floor up, at the near edge of the room behind that wall.
std::shared_ptr<FurnitureViewData> FurnitureViewData::MakeIllusion() const {
  // The copy constructor is private, which rules out make_shared. IllusionData_ is still null in
  // the copy, so a twin never has a twin.
  std::shared_ptr<FurnitureViewData> twin(new FurnitureViewData(*this));
  twin->isIllusion_ = twin->isInit_ = true;
  twin->IllusionBaseData_ = this;
  twin->RemoveSet();
  // From here on, each early return leaves the twin in room 0, and AddViewFurniture then passes it
  // over.
  if (CurrentDirection != 0 && CurrentDirection != 3) return twin;

  const bool along_x = CurrentDirection == 0;
  twin->CurrentDirection = along_x ? 2 : 1;
  twin->CurrentPosition = along_x ? Vec2{0, CurrentPosition.y} : Vec2{CurrentPosition.x, 0};
  const RoomManager& rooms = *RoomManager::instance();
  const auto here = rooms.GetRoomData(CurrentRoomID);
  if (!here) return twin;
  const Vec3 at = here->TrnData()->position;
  // For a gate in direction 0 at cell (5, 4) of the room at (2, 3, 0), the twin stands at cell (0,
  // 4), direction 2, in the room at (3, 3, 1).
  const auto there =
      rooms.GetRoomData(TruncateToCell(at.x) + (along_x ? 1 : 0),
                        TruncateToCell(at.y) + (along_x ? 0 : 1), TruncateToCell(at.z) + 1);
  if (there) twin->CurrentRoomID = there->TrnData()->id;
  return twin;
}

void FurnitureViewData::InitDirectionType() {
  if (isIllusion_ || !MstShapes) return;
  const ResourceManager& resources = *ResourceManager::instance();
  int sets = 0;
  // Counts the sets of part 0 up to the first gap; the other parts are not looked at.
  while (sets < DEF_DIRECTION_NUM &&
         resources.CheckFurnitureResource(ResourceKey(MstShapes->id, 0, sets))) {
    ++sets;
  }
  isInit_ = sets > 0;
  // Four sets give Full, two or three Reversal and one Normal. With none the type is Full, but
  // isInit_ is false and no cells are marked.
  DType_ = sets == DEF_DIRECTION_NUM || sets == 0 ? DirectionType::Full
           : sets > 1                             ? DirectionType::Reversal
                                                  : DirectionType::Normal;
}

Vec3 FurnitureViewData::FurnitureSize() const {
  return MstShapes ? GetDirectionSize(CurrentDirection, MstShapes->size) : Vec3{};
}

bool FurnitureViewData::ForEachCell(Vec2 origin, int d, const auto& visit) const {
  const Vec3 whole = GetDirectionSize(d, MstShapes->size);
  for (const MstFurnitureShapeData& part : MstShapes->resources) {
    const Vec3 corner = Vec3{origin.x, origin.y, 0} + GetDirectionPos(d, part, whole, DType_);
    const Vec3 size = GetDirectionSize(d, part.size);
    if (size.x <= 0 || size.y <= 0) continue;  // no cell would end the walk, however long
    // A flat part still covers one layer: size (2, 1, 0) at cell (3, 4) visits (3, 4, 0) and (4,
    // 4, 0).
    const float height = size.z == 0 ? 1 : size.z;
    for (int k = 0; k < height; ++k) {
      for (int j = 0; j < size.y; ++j) {
        for (int i = 0; i < size.x; ++i) {
          if (!visit(part, TruncateToCell(corner.x + i), TruncateToCell(corner.y + j),
                     TruncateToCell(corner.z + k))) {
            return false;
          }
        }
      }
    }
  }
  return true;
}

void FurnitureViewData::SetNode() const {
  if (MstFurniture) Log("SetNode {0} = Room {1}", MstFurniture->name, CurrentRoomID);
  SetNodeFlags(true);
}

void FurnitureViewData::RemoveNode() const {
  if (MstFurniture) Log("RemoveNode {0} Room {1}", MstFurniture->name, CurrentRoomID);
  SetNodeFlags(false);
}

void FurnitureViewData::SetNodeFlags(bool taken) const {
  // A true isInit_ also means that MstShapes is set, which ForEachCell reads without a check.
  if (!isInit_ || CurrentRoomID == 0) return;
  ForEachCell(CurrentPosition, CurrentDirection, [&](const auto& part, int x, int y, int z) {
    RoomNode* const node = RoomManager::instance()->GetPosNode(x, y, z, CurrentRoomID);
    if (!node) return false;
    if (part.noEntry) node->invasion = taken;
    // A part with addPlacement leaves this flag alone, so it does not keep standing parts off its
    // cells.
    if (!part.addPlacement) node->placement = taken;
    if (IsFlat(part)) node->tilePlacement = taken;
    return true;
  });
}

bool FurnitureViewData::CollisionDetection(int posx, int posy, int d) const {
  if (!MstShapes) return true;
  const RoomManager& rooms = *RoomManager::instance();
  const Vec2 origin{static_cast<float>(posx), static_cast<float>(posy)};
  // Only the direction as given counts for an unchanged placement: a negative one is tested on
  // the grid, where the piece's own cells stay taken until the editor frees them.
  if (rooms.CurrentRoomID() == CurrentRoomID && origin == CurrentPosition &&
      d == CurrentDirection) {
    return false;
  }
  if (d < 0) d = CurrentDirection;
  // A wall piece may reach into the wall that it hangs on.
  using namespace ConstSetting;
  const int x_limit = MstShapes->wall_flg && d == 0 ? DEF_ROOM_NODE_MAX_X : DEF_ROOM_MAX_X;
  const int y_limit = MstShapes->wall_flg && d != 0 ? DEF_ROOM_NODE_MAX_Y : DEF_ROOM_MAX_Y;
  // The walk gives false at the first cell that has no node, lies past the limits or is taken, and
  // that is a collision. A flat part looks only at tilePlacement, so a standing piece's placement
  // flag does not stop it.
  return !ForEachCell(origin, d, [&](const auto& part, int x, int y, int z) {
    const RoomNode* const node = rooms.GetPosNode(x, y, z);
    return node && x < x_limit && y < y_limit &&
           !(IsFlat(part) ? node->tilePlacement : node->placement);
  });
}

int FurnitureViewData::TurnedDirection(int d) const {
  if (MstShapes && MstShapes->wall_flg) return d;
  // One drawing has two looks, plain in direction 0 and mirrored in 3, so the button switches
  // between these.
  if (DType_ == DirectionType::Normal) return d == 0 ? 3 : 0;
  return d >= DEF_DIRECTION_NUM - 1 ? 0 : d + 1;
}

trn::FurniturePlacementData FurnitureViewData::CurrentPlacement() const {
  return {CurrentRoomID, CurrentPosition, CurrentDirection};
}

// A piece that could not be shown is in no room here, which must not be saved as its removal.
bool FurnitureViewData::isUpdate() const {
  if (isIllusion_ || !MstShapes) return false;
  const trn::FurniturePlacementData& stored = FurnitureItemData->placement;
  // isEdit_ makes a piece fresh from storage count even while its placement equals the stored one.
  return isEdit_ || CurrentRoomID != stored.room_id || CurrentPosition != stored.position ||
         CurrentDirection != stored.direction;
}

void FurnitureViewData::RemoveSet() {
  // This frees no cells, so for a placed piece RemoveNode has to come first, while the room is
  // still known.
  CurrentRoomID = CurrentDirection = 0;
  CurrentPosition = {};
}

void FurnitureViewData::ResetUpdate() {
  if (isIllusion_ || !MstShapes) return;
  const trn::FurniturePlacementData& stored = FurnitureItemData->placement;
  CurrentRoomID = stored.room_id;
  CurrentPosition = stored.position;
  CurrentDirection = stored.direction;
  isEdit_ = false;
}

void FurnitureViewData::UpdateData() {
  if (isIllusion_ || !MstShapes) return;
  FurnitureItemData->placement = CurrentPlacement();
  isEdit_ = false;
}

}  // namespace dovra
