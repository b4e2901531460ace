#pragma once

#include <memory>
#include <string>

#include "room/room_screens.h"

namespace dovra {

class EditFurnitureList;
class EditRing;
class EditTile;
class RoomInfoEditor;
class SimpleSelectedButton;
namespace trn {
struct MonsterData;
struct RoomData;
}  // namespace trn
namespace ui {
class Button;
class Text;
}  // namespace ui

// The layout editor, over the player's own house. Furniture and the rooms' looks change only in
// the room's view records until the save sends them all at once; the cancel throws them away. The
// room's name and master are sent at once instead.
class LayoutScene : public RoomEditScreen {
 public:
  static constexpr float DEF_RING_OFFSET_Y = 48;
  // Half the ring's height: it keeps the ring above the bottom of the canvas.
  static constexpr float DEF_RING_MARGIN = 160;
  static constexpr int TutorialQuestID = 5;

  Widget Layout();

  // ---- For the touch manager and the ring

  bool RemoveModeFlg() const override { return removeModeFlg_; }
  // A piece is being dragged or its ring is open.
  bool EditingFlg() const;
  void EditEndFurniture() override;
  void OpenRingMenu(Ref<FurnitureObject> piece) override;
  void CloseRingMenu() override;
  void SetRingMenuPos(Vec2 canvas_point, bool limit) override;

  // ---- For the furniture list

  void AddPutFurniture(int mst_furniture_id, int level);
  // Sub-category 18 backdrop, 19 wall or 20 floor.
  void SetRoomResouce(int subcategory_id, int mst_item_id);
  // Shows "もようがえの操作が完了していません。" and gives true while a piece is being edited.
  bool EditCheck();
  // Whether anything waits to be saved.
  bool HasChanges() const;

  // For the nest panel.
  void MoveRoom(std::shared_ptr<trn::RoomData> room);
  const std::shared_ptr<trn::RoomData>& currentRoomData() const { return currentRoomData_; }

  EditFurnitureList& furnitureList() const { return *editFurnitureList_; }
  EditRing& ring() const { return *editRing_; }
  RoomInfoEditor& roomInfo() const { return *roomInfoEditor_; }

 private:
  void Start() override;
  Task Prepare();
  void SetNumLimitText();
  Task CountWhenBuilt();
  void AddNewFurniture(std::shared_ptr<class FurnitureViewData> piece);

  void OnClick_SaveLayoutFurniture();
  Task Save();
  void ResultSaveLayoutFurniture();
  Task LeaveAfterUnusableReply();
  void OnClick_CancelLayoutFurniture();
  void BackHome();
  void OnClick_TogleFurnitureList();
  void OnClick_TogleRemoveMode();
  void OnClick_AllRemoveFurniture();
  Task RemoveAll();
  void OnClick_OpenRoomFunctionPanel();

  // layout_scene_room_info.cpp
  void OnClick_ToggleRoomInfoEditor();
  void OnClick_EditRoomName();
  Task EditRoomName();
  void OnClick_EditRoomMonster();
  void EditRoomMonster(std::shared_ptr<trn::MonsterData> monster);
  Task ChangeRoomMaster(int monster_id);
  void OnClick_RemoveRoomMonster();
  void ResultChangeRoomInfo();

  // layout_scene_tutorial.cpp
  void SetTutorialView();

  Ref<EditRing> editRing_;
  Ref<Node> canvasRect_;
  Ref<ui::Text> limitText_;
  Ref<Node> limitPlate_;
  Ref<Node> allRemoveButton_;
  Ref<SimpleSelectedButton> removeToggleButton_;
  Ref<Node> furnitureListTab_;
  Ref<EditFurnitureList> editFurnitureList_;
  Ref<Node> furnitureListHolder_;
  Ref<RoomInfoEditor> roomInfoEditor_;
  Ref<EditTile> editTile_;
  Ref<ui::Button> roomInfoEditButton_;
  Ref<Node> roomMoveButton_;
  Ref<Node> editOKButton_;

  Vec2 editRingMovePos_;
  std::shared_ptr<trn::RoomData> currentRoomData_;
  bool autoOpenListFlg_ = false;
  bool removeModeFlg_ = false;
  bool leaving_ = false;  // a save or a cancel has begun the change of screen
};

}  // namespace dovra
