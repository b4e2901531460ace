#include "panels/tutorial_row_marker.h"

#include "story/tutorial_manager.h"

namespace dovra {

void PointAtFirstRow(const Ref<Node>& row, int quest_id) {
  using Tutorial = TutorialManager;
  if (!row || Tutorial::EndTutorial()) return;
  if (Tutorial::CurrentAcceptQuestID() != quest_id) return;
  if (Tutorial::CurrentQuestProgressID() == Tutorial::QuestProgressAchieveID) return;
  // At the row's picture, so that the pointer hides neither its name nor the tabs above.
  Tutorial::ShowTutorialTap(row, {row->rect().min.x + 42, -20});
}

}  // namespace dovra
