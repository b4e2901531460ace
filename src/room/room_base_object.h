#pragma once

#include <string>

#include "engine/iso/iso_world.h"

namespace dovra {

// Something that stands in a room. Positions and sizes are in cells of the grid.
class RoomBaseObject : public Component {
 public:
  enum class ObjectType { Character, Furniture };

  // The frame rate of its animations.
  static constexpr int SWF_MOTION_FPS = 16;

  const std::string& name() const;
  ObjectType type() const { return type_; }
  // Whether its data and its animation are bound.
  bool isViewInit() const { return isViewInit_; }
  Vec3 position() const { return isoObject_->position(); }
  Vec3 size() const { return isoObject_->size(); }

  // Puts the node back where its box is, should something else have moved it.
  virtual void FixIsoObject() { isoObject_->SetPosition(position()); }

  // These only write to the debug log, unless a subclass has more to do.
  virtual void OnClick_RoomObject();
  virtual void OnDrag_Start();
  virtual void OnDrag_End();

  // False where a tap would go to another object, so that a drive script waits for that to pass.
  bool IsRaycastLocationValid(Vec2 point) const override;

 protected:
  explicit RoomBaseObject(ObjectType type) : type_(type) {}

  // The node for a subclass's layout to fill.
  Widget Frame(std::string name);
  // Names the object, and says where on it a drive script taps that name.
  void SetName(std::string name);
  void SetTapPoint(Vec3 offset);

  Ref<IsoObject> isoObject_;
  Ref<IsoBoxCollider> isoCollider_;
  bool isViewInit_ = false;

 private:
  ObjectType type_;
  Ref<Node> tap_point_;
};

}  // namespace dovra
