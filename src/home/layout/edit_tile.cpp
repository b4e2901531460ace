/*
 * Places a footprint picture on the isometric grid under the piece being edited. SetEdit takes the
 * piece and draws its footprint, SetPos follows it cell by cell, and both draw through
 * ShowFootprint. For wall pieces SetPos also picks the orientation anew at each move.
 */
#include "home/layout/edit_tile.h"

#include <algorithm>
#include <cmath>

#include "engine/iso/iso_world.h"
#include "engine/ui/image.h"
#include "platform/format.h"
#include "room/furniture/furniture_object.h"
#include "skin/kit.h"

namespace dovra {
Widget EditTile::Layout() {
  return Widget("editTile")
      .With<IsoObject>(Vec3{1, 1, 0})
      .Into(FIELD(isoObject_))
      .Holding(Widget()
                   .With<ui::Image>(Sprite(), ui::Image::Mode::Stretched)
                   .Into(FIELD(spriteRenderer_)));
}

// Sizes lose their fraction and are sorted, so a 2 by 1 and a 1 by 2 floor piece both give
// "FloorTile_1_2"; the mirror tells them apart.
std::string EditTile::SpriteName(bool ceiling_type, Vec2 footprint) {
  const int a = static_cast<int>(footprint.x), b = static_cast<int>(footprint.y);
  return Format("{0}Tile_{1}_{2}", ceiling_type ? "Ceiling" : "Floor", std::min(a, b),
                std::max(a, b));
}

// Runs once, from Awake or SetEdit, whichever is first, so a later Awake cannot hide a tile
// already in use.
void EditTile::Init() {
  if (std::exchange(isInit_, true)) return;
  node().SetActive(false);
}

void EditTile::SetEdit(Ref<FurnitureObject> f) {
  Init();
  isoObject_->SetEnabled(true);
  node().SetActive(true);
  currectFurniture_ = f;
  const Vec3 size = f->size();
  ShowFootprint(SpriteName(f->isCeilingType(), {size.x, size.y}), {size.x, size.y, 0},
                size.x < size.y);
  SetPos(f->position(), f->isWallType());
}

void EditTile::SetPos(Vec3 grid_point, bool wall_type) {
  isoObject_->SetEnabled(true);
  const Vec3 at = isoObject_->position();
  // Snaps to the nearest whole cell and keeps the tile's own height.
  isoObject_->SetPosition({std::nearbyint(grid_point.x), std::nearbyint(grid_point.y), at.z});
  if (!currectFurniture_ || !wall_type) return;
  const Vec3 shape = currectFurniture_->ViewData()->MstShapes->size;
  const std::string name = SpriteName(currectFurniture_->isCeilingType(), {shape.x, shape.y});
  // The larger coordinate decides the orientation. A 1 by 2 shape stays 1 by 2 and mirrored when x
  // is larger, otherwise it becomes 2 by 1 unmirrored. A square is mirrored only in the second
  // case.
  if (grid_point.x > grid_point.y) {
    ShowFootprint(name, shape, shape.x < shape.y);
  } else {
    ShowFootprint(name, {shape.y, shape.x, shape.z}, shape.x >= shape.y);
  }
}

void EditTile::ShowFootprint(const std::string& name, Vec3 size, bool mirrored) {
  isoObject_->SetSize(size);
  const Sprite sprite = Sprite::Packed("room/" + name);
  // Without a picture of that name the former one stays, though the box already has the new size.
  if (!sprite) return;
  spriteName_ = name;
  spriteRenderer_->SetSprite(sprite);
  // The picture, at its own size, is drawn for a footprint that is longer along x, with the box's
  // corner at its bottom; a mirror turns it the other way.
  const float x = std::max(size.x, size.y), y = std::min(size.x, size.y);
  Node& picture = spriteRenderer_->node();
  LayoutHints& hints = picture.EditHints();
  hints.fit_width = hints.fit_height = false;
  picture.SetSizeDelta(sprite.size());
  // For a 2 by 1 footprint the pivot lies a third of the width from the left, and the mirror flips
  // the picture about that point.
  picture.SetPivot({y / (x + y), 0});
  picture.SetScale({mirrored ? -1.f : 1.f, 1});
}

}  // namespace dovra
