#pragma once

#include "engine/component.h"

namespace dovra {

class Animator;
struct MstFurnitureItemData;

// A piece of furniture as its moving drawing: Make<FurnitureIconView>().Size(140, 120).
// ResourceManager::InitResources must have run.
class FurnitureIconView : public Component {
 public:
  Widget Layout();

  // Scales the furniture to `icon_size`. When it has no shape or drawing, nothing changes.
  void ViewIcon(const MstFurnitureItemData& mst_item_data, Vec2 icon_size);
  void Reset();

 private:
  Ref<Animator> drawing_;
};

}  // namespace dovra
