#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/node.h"
#include "room/furniture/furniture_view_data.h"
#include "room/room_base_object.h"

namespace dovra {

class Animator;

// A piece of furniture on screen. Each part of its shape is a box of its own, sorted by itself.
class FurnitureObject : public RoomBaseObject {
 public:
  enum class ActionType { Default, Active, RandomLoop };

  // The drawing of one part in one resource set.
  struct FurnitureChildObject {
    void SetIsoActive(bool flg) { isoObject->node().SetActive(flg); }
    void SetChildIsoSize(Vec3 size) { isoObject->SetSize(size); }
    // On the nearest whole cell.
    void SetChildIsoPos(Vec3 position);
    void FixPos();
    void SetScale(Vec2 scale) { isoObject->node().SetScale(scale); }
    // Lifts it this far above its own height.
    void EditUpPos(float z);

    Ref<IsoObject> isoObject;
    Ref<Animator> furnitureAnimator;
    float editBackupPosZ = 0;  // its height when it is not lifted
  };

  FurnitureObject() : RoomBaseObject(ObjectType::Furniture) {}
  Widget Layout();

  // False when a drawing is missing.
  bool Initialize(std::shared_ptr<FurnitureViewData> f_data);
  // Lets go of the piece, for the pool.
  void Reset();

  const std::shared_ptr<FurnitureViewData>& ViewData() const { return ViewData_; }
  FurnitureViewData::DirectionType DirectionType() const { return ViewData_->DType(); }
  bool isGate() const { return ViewData_ && ViewData_->isGate(); }
  bool isStairs() const { return ViewData_ && ViewData_->MstShapes->stairs_flg; }
  bool isWallType() const { return ViewData_ && ViewData_->MstShapes->wall_flg; }
  // Whether a part of it stands on the floor.
  bool isCeilingType() const;
  // A gate's twin cannot be edited: the real piece stands in another room.
  bool IsEditable() const { return ViewData_ && !ViewData_->isIllusion(); }

  // As shown. The view data follows when an edit is confirmed.
  int Direction() const { return Direction_; }
  void SetDirection(int d, bool force);
  // The box, and the drawings, for a direction.
  void SetIso(int d);
  void SetDiffObject(int d);
  // The resource set of a direction; of the one shown when `d` is negative.
  int SetRSIndex(int d) const;
  int currentRSIndex() const { return SetRSIndex(-1); }
  void SetColor(Color color);
  // Moves the view data too.
  void SetPos(Vec2 cell);

  // Parts that lack the clip go on as they are.
  void SetActionType(ActionType action);
  void SetAction() { SetActionType(ActionType::Active); }
  void TapDown();
  void TapUP();
  void OnClick_RoomObject() override;

  // ---- Editing

  void EditStart();
  // Lifts it and puts it on the cell nearest to the point; a wall piece goes to the nearer wall.
  void MovePos(float x, float y);
  void MoveEnd();
  void SetChildZ(float z_pos);
  // Confirming a place that collides is the same as cancelling.
  void EditEnd(bool cancel);
  // Also tints it red, or back.
  bool CollisionDetection();
  void IsoEnabled(bool flg) { isoObject_->SetEnabled(flg); }

 private:
  bool BindDrawings();
  std::span<FurnitureChildObject> ShownParts();
  IsoBox TappedBox(int d) const;
  bool AnswersPresses() const;
  // Its "active" clip, or without one its "normal" clip again.
  void PlayTouchClip() { SetActionType(haveAction_ ? ActionType::Active : ActionType::Default); }

  std::shared_ptr<FurnitureViewData> ViewData_;
  // Resource set by resource set. Those beyond the piece's need are left from an earlier one.
  std::vector<FurnitureChildObject> isoObjects_;
  int Direction_ = 0;
  bool haveAction_ = false;  // some drawing has an "active" clip
};

}  // namespace dovra
