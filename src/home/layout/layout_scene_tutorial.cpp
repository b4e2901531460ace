// The fifth quest of the tutorial: place the candle and save.

#include "engine/ui/button.h"
#include "home/layout/edit_furniture_list.h"
#include "home/layout/edit_ring.h"
#include "home/layout/layout_scene.h"
#include "room/room_scene.h"
#include "story/tutorial_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

void LayoutScene::SetTutorialView() {
  if (TutorialManager::EndTutorial() ||
      TutorialManager::CurrentAcceptQuestID() != TutorialQuestID ||
      TutorialManager::CurrentQuestProgressID() != 0) {
    return;
  }
  if (EditingFlg()) {
    // The save refuses while a piece is on the ring: its OK comes first.
    if (editRing_->Opend()) TutorialManager::ShowTutorialTap(editRing_->okButton());
  } else if (HasChanges()) {
    TutorialManager::ShowTutorialTap(editOKButton_);
  } else if (!editFurnitureList_->isOpend() && !RoomScene::instance()->AddFoObject()) {
    TutorialManager::ShowTutorialTap(furnitureListTab_);
  }
  // Nothing leads away from the one piece and the one room of the lesson.
  roomMoveButton_->SetActive(false);
  removeToggleButton_->node().SetActive(false);
  roomInfoEditButton_->SetInteractable(false);
}

}  // namespace dovra
