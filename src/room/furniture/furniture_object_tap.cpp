// What presses and taps on a piece do.

#include "panels/generic_panel_manager.h"
#include "room/furniture/furniture_object.h"
#include "room/room_scene.h"
#include "room/scene_touch_manager.h"
#include "story/tutorial_manager.h"

namespace dovra {

namespace SubCategory = ConstSetting::FurnitureItemSubCategory;

// The clips of these two tell of the house's state.
bool FurnitureObject::AnswersPresses() const {
  // Needs a bound piece, since ViewData_ is read without a check.
  return ViewData_->SubCategory() != SubCategory::Breaker &&
         ViewData_->SubCategory() != SubCategory::Post;
}

void FurnitureObject::TapDown() {
  if (AnswersPresses()) PlayTouchClip();
}

void FurnitureObject::TapUP() {
  // The same test as in TapDown, as Default would otherwise replace the clip of a breaker or post.
  if (AnswersPresses()) SetActionType(ActionType::Default);
}

void FurnitureObject::OnClick_RoomObject() {
  const RoomScene& room = *RoomScene::instance();
  // In layout mode the click ends here, before the base class handles it.
  if (room.LayoutMode()) return;
  RoomBaseObject::OnClick_RoomObject();
  const Ref<RoomHomeScreen> home = room.touch().mainScene();
  switch (ViewData_->SubCategory()) {
    case SubCategory::Breaker:
      if (home) home->OnClick_OpenRoomFunctionPanel();
      break;
    case SubCategory::Post:
      // Unlike the breaker, the post also needs EndTutorial() to hold.
      if (home && TutorialManager::EndTutorial()) home->OnClick_OpenPostFunctionPanel();
      break;
    case SubCategory::Chest:
    case SubCategory::Storage:
      // This needs no home screen, but the list stays shut in isOtherDataMode.
      if (TutorialManager::EndTutorial() && !RoomScene::isOtherDataMode()) {
        GenericPanelManager::OpenItemListPanel(nullptr, /*mst_category_id=*/0, "選択");
      }
      break;
    case SubCategory::Door:
    case SubCategory::Stairs:
      break;
    default:
      PlayTouchClip();
  }
}

}  // namespace dovra
