#pragma once

#include <memory>

#include "engine/node.h"
#include "net/trn/room.h"

namespace dovra {

// The map of the house that the nest panel hosts on its map and extension tabs. home/ makes it,
// so app/ hands the panel the way to.
class RoomViewBase : public Component {
 public:
  enum ViewType { Move = 0, Expansion = 1 };

  virtual void SetView(int type) = 0;
  virtual void UpdateRoomList() = 0;
  // The room of the chosen cell, or null.
  virtual std::shared_ptr<trn::RoomData> MoveRoomData() const = 0;
  // In extension mode the chosen cell's place; otherwise, or with none chosen, zero.
  virtual Vec3 ExtendRoomPosition() const = 0;
};

}  // namespace dovra
