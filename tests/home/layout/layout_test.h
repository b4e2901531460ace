#pragma once

#include "core/scene_load_manager.h"
#include "home/layout/edit_furniture_list.h"
#include "home/layout/edit_ring.h"
#include "home/layout/layout_scene.h"
#include "home/layout/room_info_editor.h"
#include "room/room_test.h"

namespace dovra {

// The layout editor over a house that the test describes.
class LayoutTest : public RoomTest {
 protected:
  LayoutTest() {
    world_.RegisterScene(SceneLoadManager::SceneNameLayout,
                         [] { return std::unique_ptr<Node>(Make<LayoutScene>()); });
  }

  // What every house needs, along the far walls of room 1: 13 cells.
  void Furnish() {
    Put(kBreaker, 7, 7);  // 2 x 2
    Put(kPost, 6, 8);
    Put(kBed, 0, 7);    // 3 x 2
    Put(kChest, 8, 5);  // 1 x 2
  }

  // Comes home, and opens the editor as the menu does.
  void Edit() {
    Enter();
    room().ChangeMode(true);
    SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameLayout);
    WaitForScreen(SceneLoadManager::SceneNameLayout);
    Run(0.5f);
  }

  LayoutScene& editor() { return *world_.Find<LayoutScene>(); }
  EditFurnitureList& list() { return editor().furnitureList(); }
  EditRing& ring() { return editor().ring(); }

  void OpenList() {
    Tap("家具リスト");
    Run(0.5f);
  }
  // A piece from storage, let go over that cell.
  void TakeOut(const std::string& row, Vec3 cell) {
    Hold(row, 0.4f);
    Send({platform::InputEvent::Type::PointerMove, room().iso_world().CanvasPointOf(cell)});
    Send({platform::InputEvent::Type::PointerUp, room().iso_world().CanvasPointOf(cell)});
    Run(0.3f);
  }
  // Waits for the error or message with that text, and closes it.
  void Told(const std::string& text) {
    Wait(text);
    AnswerDialog();
  }
};

}  // namespace dovra
