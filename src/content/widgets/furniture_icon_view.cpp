/*
 * Shows a furniture item by binding its shape's animation to a child node, then scaling and
 * shifting that child to fit the icon.
 */
#include "content/widgets/furniture_icon_view.h"

#include <algorithm>

#include "content/master/master_data.h"
#include "content/resource_manager.h"
#include "engine/animation/animator.h"
#include "platform/format.h"
#include "skin/boxes.h"

namespace dovra {
namespace {

constexpr float kUnitsPerCell = 48;

}  // namespace

Widget FurnitureIconView::Layout() {
  return skin::Area(Widget().With<Animator>().Into(FIELD(drawing_)));
}

void FurnitureIconView::ViewIcon(const MstFurnitureItemData& mst_item_data, Vec2 icon_size) {
  const auto shape = MasterData::GetMasterFurnitureShapeData(mst_item_data.mst_furniture_shape_id);
  Node& drawing = drawing_->node();
  // Leaves before any scale or position is set, so the earlier icon stays as it was.
  if (!shape ||
      !ResourceManager::instance()->GetFurnitureResource(Format("F{0}", shape->id), drawing)) {
    return;
  }

  // The outline of the shape's box, whose near bottom corner is the drawing's origin.
  const Vec3 cells = shape->size;
  // Seen at a slant, the floor is half as high as it is wide. Cells of 2 x 1 x 1 give a width of
  // 144 and a height of 48 + 72 = 120; an icon of 140 x 120 then scales by 140 / 144. The minimum
  // of 1 keeps the divisions from meeting a zero.
  const float width = std::max(cells.x + cells.y, 1.f) * kUnitsPerCell;
  const float height = std::max(cells.z, 0.f) * kUnitsPerCell + width / 2;
  const float scale = std::min(icon_size.x / width, icon_size.y / height);
  drawing.SetScale({scale, scale});
  drawing.SetAnchoredPosition({0, -height * scale / 2});
  drawing_->SetPivotOffset({(cells.y - cells.x) * kUnitsPerCell / 2, 0});
  node().SetActive(true);
}

void FurnitureIconView::Reset() { drawing_->Clear(); }

}  // namespace dovra
