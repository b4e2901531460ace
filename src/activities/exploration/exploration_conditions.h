#pragma once

#include "content/master/mst_exploration.h"
#include "panels/sub_panel_base.h"

namespace dovra {

namespace ui {
class ScrollView;
class Text;
}  // namespace ui

// What a place asks of a monster, and the species that may not go there.
class ExplorationConditions : public SubPanelBase {
 public:
  Widget Layout();

  void SetView(const MstExplorationPlaceData& place);

 private:
  Ref<ui::Text> paramText_, monsterListText_;
  Ref<ui::ScrollView> paramScrollRect_, monsterListScrollRect_;
};

}  // namespace dovra
