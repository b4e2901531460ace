#pragma once

#include <string>

#include "room/room_screens.h"

namespace dovra {

class IsoObject;
namespace ui {
class Image;
}

// The mark on the floor, or on a wall, under the piece that is being dragged: a picture of its
// footprint.
class EditTile : public RoomEditMarker {
 public:
  Widget Layout();

  void SetEdit(Ref<FurnitureObject> f) override;
  void SetPos(Vec3 grid_point, bool wall_type) override;
  void RemoveEdit() override { currectFurniture_ = nullptr; }

  // "FloorTile_1_2" and the like: the smaller size first.
  static std::string SpriteName(bool ceiling_type, Vec2 footprint);

 private:
  void Awake() override { Init(); }
  void Init();
  // Shows the picture of that name, if there is one, for a footprint of that size.
  void ShowFootprint(const std::string& name, Vec3 size, bool mirrored);

  Ref<IsoObject> isoObject_;
  Ref<ui::Image> spriteRenderer_;
  Ref<FurnitureObject> currectFurniture_;
  std::string spriteName_;
  bool isInit_ = false;
};

}  // namespace dovra
