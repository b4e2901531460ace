#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/zoom_view.h"
#include "net/trn/monster.h"
#include "net/trn/room.h"
#include "panels/room_function/room_view_base.h"
#include "util/list_manager.h"

namespace dovra {

class SimpleSelectedButton;

// The map of the house, one floor at a time, as a diamond grid. In move mode it picks a room to
// go to, or finds the room where a monster stays; in extension mode it picks a free cell next to
// a room. It shows the own house, or the visited one.
class RoomView : public RoomViewBase {
 public:
  // One drawn cell of the lattice.
  class RoomListObject {
   public:
    enum class GridType { Empty = 0, New = 1, Room = 2 };

    RoomListObject(GridType type, std::shared_ptr<trn::RoomData> room_data) {
      ResetUpdate(type, std::move(room_data));
    }
    void ResetUpdate(GridType type, std::shared_ptr<trn::RoomData> room_data);
    void SetNewProperty(int id, float x, float y, float z);

    Vec3 RoomPosition() const { return RoomData ? RoomData->position : roomPosition; }
    int RoomListID() const { return RoomData ? RoomData->id : roomListID; }

    int roomListID = 0;  // a candidate's number, from 1
    GridType Type = GridType::Empty;
    std::shared_ptr<trn::RoomData> RoomData;
    Vec3 roomPosition;
  };
  using FloorCells = std::map<std::string, std::shared_ptr<RoomListObject>>;
  using HouseCells = std::map<int, FloorCells>;  // by floor

  struct QuadLimit {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  };

  static constexpr char DEF_KEY_FORMAT[] = "{}-{}-{}";
  static constexpr float DEF_GRID_SIZE = 72;
  static constexpr int kMostRooms = 30;

  // The panel's handlers of the move and extend buttons.
  RoomView(Action on_move, Action on_extend)
      : on_move_(std::move(on_move)), on_extend_(std::move(on_extend)) {}
  Widget Layout();

  void SetView(int type) override;
  void UpdateRoomList() override;
  std::shared_ptr<trn::RoomData> MoveRoomData() const override;
  Vec3 ExtendRoomPosition() const override;

  void OnClick_SelectRoom(SimpleSelectedButton& tgt);
  void OnClick_SelectNewRoom(SimpleSelectedButton& tgt);
  void OnClick_MoveFloor(bool up_flg);
  void OnClick_SearchMonster();
  // The monster picked in the search.
  void SelectSearchMonster(std::shared_ptr<trn::MonsterData> monster);

  // For tests and the panel.
  static std::string Key(float x, float y, float z);
  static std::string FloorText(int floor);
  const HouseCells& roomList() const;
  const std::map<int, std::shared_ptr<RoomListObject>>& newRoomList() const { return newRoomList_; }
  int currentFloor() const { return currentFloor_; }
  int currentType() const { return currentType_; }
  std::shared_ptr<RoomListObject> selectRoom() const { return selectRoom_; }
  ui::ZoomView& zoom() const { return *contentTarget_; }
  bool drawing() const { return drawing_.running(); }
  const ListManager<SimpleSelectedButton>& roomGrids() const { return roomGrids_; }
  const ListManager<SimpleSelectedButton>& newGrids() const { return newGrids_; }
  const ListManager<SimpleSelectedButton>& plainGrids() const { return plainGrids_; }
  Node& nowRoomArrow() const { return *nowRoomArrow_; }

 private:
  void Init();
  HouseCells& shownList();
  // Null when the map has no cell there.
  std::shared_ptr<RoomListObject> FindCell(Vec3 at) const;
  void ViewFloorSet();
  Task SetRoomView();
  void ResetGrid();
  Ref<SimpleSelectedButton> SetRoomGrid(const RoomListObject& cell);
  void ViewRoomInfo();
  std::string MasterName(const trn::RoomData& room) const;

  Widget CellTemplate(const std::string& art, Action on_click);

  Action on_move_, on_extend_;

  Ref<ui::ZoomView> contentTarget_;
  Ref<Node> cells_;
  Ref<ui::Text> floorText_;
  Ref<ui::Button> floorUpButton_;
  Ref<ui::Button> floorDownButton_;
  Ref<ui::Button> moveButton_;
  Ref<ui::Button> extendButton_;
  Ref<ui::Button> searchMonsterButton_;
  Ref<Node> nowRoomArrow_;
  Ref<ui::Text> roomNumText_;
  Ref<ui::Text> roomNameText_;

  ListManager<SimpleSelectedButton> plainGrids_, newGrids_, roomGrids_;

  HouseCells playerRoomList_, otherRoomList_;
  std::map<int, std::shared_ptr<RoomListObject>> newRoomList_;  // by candidate number
  std::vector<std::string> newRoomKeyList_;
  QuadLimit floorLimit_;
  int maxFloorLimit_ = 0, minFloorLimit_ = 0;
  QuadLimit defaultSclollLimit_;

  int currentType_ = Move;
  int currentFloor_ = 0;
  std::shared_ptr<RoomListObject> nowRoom_;
  std::shared_ptr<RoomListObject> selectRoom_;
  Ref<SimpleSelectedButton> selectGrid_, selectNewGrid_;
  TaskHandle drawing_;
  bool isInit_ = false;
};

}  // namespace dovra
