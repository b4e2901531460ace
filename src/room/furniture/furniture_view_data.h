#pragma once

#include <memory>

#include "net/trn/item.h"
#include "room/furniture/furniture_utility.h"

namespace dovra {

// One piece of furniture in the house: where it is stored as standing, and where it stands while
// the player edits. A gate also has a twin, its illusion, which stands for it in the next room.
class FurnitureViewData {
 public:
  using DirectionType = FurnitureDirectionType;

  // Without `put_flg` it starts in no room, whatever the store says. A piece that the store or the
  // master data lacks is logged, and stays in no room for good.
  FurnitureViewData(int furniture_item_data_id, bool put_flg);
  ~FurnitureViewData();

  // Finds out which drawings the piece has. Without any, it never becomes isInit.
  void InitDirectionType();
  bool isInit() const { return isInit_; }
  DirectionType DType() const { return DType_; }
  bool isGate() const { return MstShapes && MstShapes->gate_flg; }
  bool isIllusion() const { return isIllusion_; }
  const std::shared_ptr<FurnitureViewData>& IllusionData() const { return IllusionData_; }
  // The gate that a twin stands for, as long as that is held.
  const FurnitureViewData* IllusionBaseData() const { return IllusionBaseData_; }
  int SubCategory() const { return MstFurniture ? MstFurniture->mst_furniture_subcategory_id : 0; }
  Vec3 FurnitureSize() const;

  // Marks or frees the cells of its current placement.
  void SetNode() const;
  void RemoveNode() const;
  // Whether it would collide there in the room on screen. A negative `d` is the current direction.
  // Its own cells count as taken, unless nothing would change.
  bool CollisionDetection(int posx, int posy, int d) const;
  // The direction that the editor's turn button leads to from `d`.
  int TurnedDirection(int d) const;

  trn::FurniturePlacementData CurrentPlacement() const;
  // Whether there is something to save.
  bool isUpdate() const;
  bool isEdit() const { return isEdit_; }
  void SetEdit() { isEdit_ = true; }
  // Takes it out of its room.
  void RemoveSet();
  // Back to the stored placement, and the other way round.
  void ResetUpdate();
  void UpdateData();

  int UserFurnitureItemID = 0;
  std::shared_ptr<trn::FurnitureItemData> FurnitureItemData;
  std::shared_ptr<const MstFurnitureItemData> MstFurniture;
  std::shared_ptr<const MstFurnitureShapesData> MstShapes;

  int CurrentRoomID = 0;
  Vec2 CurrentPosition;
  int CurrentDirection = 0;

 private:
  FurnitureViewData(const FurnitureViewData&) = default;

  std::shared_ptr<FurnitureViewData> MakeIllusion() const;
  // Stops, and gives false, when `visit(part, x, y, z)` gives false.
  bool ForEachCell(Vec2 origin, int d, const auto& visit) const;
  void SetNodeFlags(bool taken) const;

  std::shared_ptr<FurnitureViewData> IllusionData_;
  const FurnitureViewData* IllusionBaseData_ = nullptr;
  DirectionType DType_ = DirectionType::Normal;
  bool isIllusion_ = false;
  bool isInit_ = false;
  bool isEdit_ = false;
};

}  // namespace dovra
