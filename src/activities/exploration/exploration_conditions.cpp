#include "activities/exploration/exploration_conditions.h"

#include "activities/exploration/exploration_rules.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace dovra {

void ExplorationConditions::SetView(const MstExplorationPlaceData& place) {
  paramText_->SetText(exploration::ConditionsText(place));
  monsterListText_->SetText(exploration::ExcludedSpeciesText(place));
  paramScrollRect_->SetPosition(0);
  monsterListScrollRect_->SetPosition(0);
  OpenPanel();
}

}  // namespace dovra
