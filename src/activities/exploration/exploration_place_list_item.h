#pragma once

#include <memory>

#include "content/master/mst_exploration.h"
#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

class EasyCacher;

// One place in the list: its icon, name and ranks, and buttons for its conditions and its story.
class ExplorationPlaceListItem : public SimpleSelectedButton, public IListItemBase {
 public:
  Widget Layout();

  void SetView(std::shared_ptr<const MstExplorationPlaceData> place);
  // Shows the icon once the cacher holds it, for at most ten seconds.
  void LoadPlaceIcon(Ref<EasyCacher> cacher);
  void ResetItem() override;

  const std::shared_ptr<const MstExplorationPlaceData>& PlaceData() const { return placeData_; }
  int tgtID() const { return placeData_ ? placeData_->id : 0; }

  // For the panel, which knows what the two buttons open.
  Action on_conditions, on_info;

 private:
  Task WaitForIcon(Ref<EasyCacher> cacher);

  Ref<ui::Text> placeName_, placeRank_;
  Ref<ui::Image> placeImage_;
  std::shared_ptr<const MstExplorationPlaceData> placeData_;
  TaskHandle iconWait_;
};

}  // namespace dovra
