/*
 * Keeps a lattice of cells for a house and draws one floor of it as diamonds. SetView is the way
 * in: it rebuilds the lattice from the room data, finds the room shown now, drops the last choice
 * and starts the drawing. Taps and the monster search then set selectRoom_, which the info text
 * and the getters for the panel read. The own and the visited house have separate maps, and the
 * mode of RoomScene picks one at each access. Drawing runs as a task over several frames, so a new
 * one stops the one before it.
 */
#include "home/nest/room_view.h"

#include <cmath>
#include <limits>

#include "core/dialog/dialog_manager.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/button.h"
#include "panels/generic_panel_manager.h"
#include "room/monster/monster_manager.h"
#include "room/room_manager.h"
#include "room/room_scene.h"
#include "room/room_view_data.h"
#include "util/component_utility.h"
#include "util/simple_buttons.h"

namespace dovra {
namespace {

using GridType = RoomView::RoomListObject::GridType;

constexpr char kNone[] = "なし";
// The arrow stands over the cell, its tip on the cell's far half.
constexpr float kArrowHeight = 84;

// Whole lattice numbers, as the map keys and ranges use them.
int Whole(float value) { return static_cast<int>(std::trunc(value)); }

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

// Clears the position and number too, so a cell without room data needs SetNewProperty right
// after. A room's cell does not, since its getters read the room data instead.
void RoomView::RoomListObject::ResetUpdate(GridType type,
                                           std::shared_ptr<trn::RoomData> room_data) {
  Type = type;
  RoomData = std::move(room_data);
  roomPosition = {};
  roomListID = 0;
}

void RoomView::RoomListObject::SetNewProperty(int id, float x, float y, float z) {
  roomPosition = {x, y, z};
  roomListID = id;
}

// A negative number keeps its sign beside the separator, so (1, -1, 0) gives "1--1-0" and stays
// apart from (1, 1, 0), which gives "1-1-0".
std::string RoomView::Key(float x, float y, float z) {
  return fmt::format(DEF_KEY_FORMAT, Whole(x), Whole(y), Whole(z));
}

// Floors count from 0 at ground level, but the text has no floor 0: 0 reads as the first above
// ground, 1 as the second, and -1 as the first below.
std::string RoomView::FloorText(int floor) {
  if (floor < 0) return fmt::format("地下\n{}階", -floor);
  return fmt::format("地上\n{}階", floor + 1);
}

// Runs once, at the first SetView, and gives the three cell pools their parent before anything is
// drawn from them.
void RoomView::Init() {
  plainGrids_.SetParent(cells_);
  newGrids_.SetParent(cells_);
  roomGrids_.SetParent(cells_);
  floorLimit_ = {};
  currentFloor_ = 0;
  contentTarget_->SetPosition({});
  currentType_ = Move;
  isInit_ = true;
}

// The maps are looked up with find, not [], so asking for a place outside the lattice adds no
// floor or cell.
std::shared_ptr<RoomView::RoomListObject> RoomView::FindCell(Vec3 at) const {
  const auto floor = roomList().find(Whole(at.z));
  if (floor == roomList().end()) return nullptr;
  const auto cell = floor->second.find(Key(at.x, at.y, at.z));
  return cell == floor->second.end() ? nullptr : cell->second;
}

const RoomView::HouseCells& RoomView::roomList() const {
  return RoomScene::isOtherDataMode() ? otherRoomList_ : playerRoomList_;
}

RoomView::HouseCells& RoomView::shownList() {
  return RoomScene::isOtherDataMode() ? otherRoomList_ : playerRoomList_;
}

void RoomView::SetView(int type) {
  if (!isInit_) Init();
  // A visited house is another each time; the own one keeps its cells.
  if (RoomScene::isOtherDataMode()) otherRoomList_.clear();
  // The lattice must be up to date before FindCell and the floor check below look into it.
  UpdateRoomList();
  node().SetActive(true);
  currentType_ = type;

  const auto shown = RoomManager::instance()->GetRoomData(0);
  nowRoom_ = shown ? FindCell(shown->TrnData()->position) : nullptr;
  // The floor last looked at may be one that this house lacks, such as after a visit.
  if (!roomList().contains(currentFloor_)) {
    // Floor 0 is a sure fallback, since UpdateRoomList fills at least the floors -1 to 1.
    currentFloor_ = nowRoom_ ? Whole(nowRoom_->RoomPosition().z) : 0;
  }
  // Opening the map starts with nothing chosen, which is why both action buttons go off below
  // until a cell is picked.
  selectRoom_ = nullptr;
  selectGrid_ = selectNewGrid_ = nullptr;

  const bool move = type == Move;
  searchMonsterButton_->node().SetActive(move);
  moveButton_->node().SetActive(move);
  extendButton_->node().SetActive(!move);
  moveButton_->SetInteractable(false);
  extendButton_->SetInteractable(false);

  ViewRoomInfo();
  ViewFloorSet();
  contentTarget_->SetPosition({});
}

// Works in three passes: it measures the house and places its rooms, widens the range, then fills
// the rest of the range with candidates and empty cells. Cell objects already in the map are reset
// in place, so pointers held elsewhere, such as selectRoom_, still meet the same cell.
void RoomView::UpdateRoomList() {
  const auto& rooms = DovraDataManager::instance()->GetRoomsData(RoomScene::isOtherDataMode());
  roomNumText_->SetText(fmt::format("{}/{}", rooms.size(), kMostRooms));

  newRoomList_.clear();
  newRoomKeyList_.clear();
  // The limits start at zero, so the origin and the ground floor are in range even for a house
  // without rooms.
  maxFloorLimit_ = minFloorLimit_ = 0;
  floorLimit_ = {};

  HouseCells& cells = shownList();
  for (const auto& [id, room] : rooms) {
    const Vec3 at = room->position;
    const int x = Whole(at.x), y = Whole(at.y), z = Whole(at.z);
    floorLimit_.MaxX = std::max<float>(floorLimit_.MaxX, x);
    floorLimit_.MinX = std::min<float>(floorLimit_.MinX, x);
    floorLimit_.MaxY = std::max<float>(floorLimit_.MaxY, y);
    floorLimit_.MinY = std::min<float>(floorLimit_.MinY, y);
    maxFloorLimit_ = std::max(maxFloorLimit_, z);
    minFloorLimit_ = std::min(minFloorLimit_, z);
    // A candidate shares a side with a room, above and below included. The list may also name
    // cells that hold rooms themselves; the last pass skips those.
    for (const std::string& key : {Key(x + 1, y, z), Key(x - 1, y, z), Key(x, y + 1, z),
                                   Key(x, y - 1, z), Key(x, y, z + 1), Key(x, y, z - 1)}) {
      if (!Contains(newRoomKeyList_, key)) newRoomKeyList_.push_back(key);
    }
    FloorCells& floor = cells[z];
    const std::string key = Key(x, y, z);
    if (const auto found = floor.find(key); found != floor.end()) {
      found->second->ResetUpdate(GridType::Room, room);
    } else {
      floor[key] = std::make_shared<RoomListObject>(GridType::Room, room);
    }
  }
  // Candidates lie at most one step outside the rooms, so two steps leave a border of empty cells
  // around them. Upwards and downwards one floor is enough to hold the candidates.
  floorLimit_.MinX -= 2;
  floorLimit_.MinY -= 2;
  floorLimit_.MaxX += 2;
  floorLimit_.MaxY += 2;
  maxFloorLimit_ += 1;
  minFloorLimit_ -= 1;

  const QuadLimit& range = floorLimit_;
  // The content moves against the view: to bring the rightmost cell, at 144 * (MaxX - MinY), to
  // the middle, it shifts left by as much. For a single room at the origin the range is -2 to 2,
  // which gives -576 to 576 across and -288 to 288 up and down. The factors 144 and 72 must match
  // the cell positions in SetRoomGrid.
  defaultSclollLimit_ = {.MinX = -144 * (range.MaxX - range.MinY),
                         .MaxX = 144 * (range.MaxY - range.MinX),
                         .MinY = -72 * (range.MaxX + range.MaxY),
                         .MaxY = -72 * (range.MinX + range.MinY)};
  contentTarget_->SetBounds({{defaultSclollLimit_.MinX, defaultSclollLimit_.MinY},
                             {defaultSclollLimit_.MaxX, defaultSclollLimit_.MaxY}});

  // Numbers run through all floors, so a candidate's number is unique in the house. A single room
  // at the origin gets six: 1 below it, 2 to 5 around it, 6 above it.
  int number = 0;
  for (int z = minFloorLimit_; z <= maxFloorLimit_; ++z) {
    FloorCells& floor = cells[z];
    for (int x = Whole(range.MinX); x <= Whole(range.MaxX); ++x) {
      for (int y = Whole(range.MinY); y <= Whole(range.MaxY); ++y) {
        const std::string key = Key(x, y, z);
        auto& cell = floor[key];
        if (!cell) cell = std::make_shared<RoomListObject>(GridType::Empty, nullptr);
        // Rooms were placed by the first pass and must not be turned into candidates of their
        // neighbours.
        if (cell->Type == GridType::Room) continue;
        if (Contains(newRoomKeyList_, key)) {
          cell->ResetUpdate(GridType::New, nullptr);
          cell->SetNewProperty(++number, x, y, z);
          newRoomList_[number] = cell;
        } else {
          cell->ResetUpdate(GridType::Empty, nullptr);
          cell->SetNewProperty(0, x, y, z);
        }
      }
    }
  }
}

// Null with nothing chosen, and also for a candidate cell, which carries no room data.
std::shared_ptr<trn::RoomData> RoomView::MoveRoomData() const {
  return selectRoom_ ? selectRoom_->RoomData : nullptr;
}

// The zero vector stands for no choice or another mode. The extend button is enabled only once a
// candidate is chosen.
Vec3 RoomView::ExtendRoomPosition() const {
  if (currentType_ != Expansion || !selectRoom_) return {};
  return selectRoom_->RoomPosition();
}

void RoomView::ViewFloorSet() {
  floorText_->SetText(FloorText(currentFloor_));
  floorUpButton_->SetInteractable(roomList().contains(currentFloor_ + 1));
  floorDownButton_->SetInteractable(roomList().contains(currentFloor_ - 1));
  // A drawing still under way would go on adding cells of the previous floor to the same pools.
  drawing_.Stop();
  drawing_ = StartTask(SetRoomView());
}

void RoomView::ResetGrid() {
  nowRoomArrow_->SetActive(false);
  // The arrow may still hang under a pooled cell from the last drawing, so it goes back to the
  // map's content before the cells are released.
  nowRoomArrow_->SetParent(contentTarget_->content());
  plainGrids_.ReleaseAllLink();
  newGrids_.ReleaseAllLink();
  roomGrids_.ReleaseAllLink();
}

// Ring by ring from the lattice's origin, a ring a frame, so that a large house does not stall.
Task RoomView::SetRoomView() {
  const auto floor = roomList().find(currentFloor_);
  ResetGrid();
  selectGrid_ = selectNewGrid_ = nullptr;
  if (floor == roomList().end()) co_return;
  // The task spans several frames, in which the map may be cleared or rebuilt, so it works on its
  // own copy of the floor and of the floor number.
  const FloorCells cells = floor->second;
  const int z = currentFloor_;

  std::map<int, std::vector<std::shared_ptr<RoomListObject>>> rings;
  for (int x = Whole(floorLimit_.MinX); x <= Whole(floorLimit_.MaxX); ++x) {
    for (int y = Whole(floorLimit_.MinY); y <= Whole(floorLimit_.MaxY); ++y) {
      // The ring is the distance from the origin rounded down: (1, 1) lies 1.41 away and joins
      // ring 1, (2, 2) lies 2.83 away and joins ring 2. A range of -2 to 2 thus has rings of 1, 8
      // and 16 cells, drawn over three frames.
      auto& ring = rings[static_cast<int>(std::sqrt(static_cast<float>(x * x + y * y)))];
      if (const auto found = cells.find(Key(x, y, z)); found != cells.end()) {
        ring.push_back(found->second);
      }
    }
  }
  Ref<SimpleSelectedButton> now_button;
  for (const auto& [number, ring] : rings) {
    for (const auto& cell : ring) {
      if (Ref<SimpleSelectedButton> found = SetRoomGrid(*cell); found && !now_button) {
        now_button = found;
      }
    }
    co_await NextFrame();
  }
  // Only the room shown now, on its own floor and in move mode, carries the arrow.
  if (now_button) {
    nowRoomArrow_->SetParent(now_button->node());
    nowRoomArrow_->SetAnchoredPosition({0, kArrowHeight});
    nowRoomArrow_->SetActive(true);
    now_button->node().SetSiblingIndex(std::numeric_limits<int>::max());
  }
}

// Draws one cell from the pool that suits its type and the mode. Returns its button only for the
// room shown now in move mode, and null otherwise, which tells SetRoomView where the arrow
// belongs.
Ref<SimpleSelectedButton> RoomView::SetRoomGrid(const RoomListObject& cell) {
  Ref<SimpleSelectedButton> row;
  Ref<SimpleSelectedButton> now_button;
  const bool expansion = currentType_ == Expansion;
  if (cell.Type == GridType::Room) {
    row = roomGrids_.GetEmptyChildTail();
    row->SetID(cell.RoomData->id);
    row->node().GetInChildren<ui::Text>()->SetText(cell.RoomData->RoomName());
    const bool chosen = selectRoom_ && selectRoom_->RoomData == cell.RoomData;
    const bool now = nowRoom_ && nowRoom_->RoomData == cell.RoomData;
    // In extension mode rooms are only scenery; just the candidates can be tapped.
    if (expansion) {
      row->SetSelect(false);
      row->SetButtonEnable(false);
    } else if (chosen) {
      row->SetSelectEnable(true);
      selectGrid_ = row;
    } else if (now) {
      row->SetSelect(false);
      row->SetButtonEnable(false);
      now_button = row;
    } else {
      row->SetSelectEnable(false);
    }
    // A room that cannot be chosen is still a room, and keeps its colours.
    row->targetButton()->SetDimsWhenOff(false);
  } else if (cell.Type == GridType::New && expansion) {
    row = newGrids_.GetEmptyChildTail();
    row->SetID(cell.roomListID);
    // Compared by object, since a candidate has no room data. The cell objects outlive a redraw,
    // so a candidate chosen earlier shows as chosen again when its floor comes back.
    const bool chosen = selectRoom_ && selectRoom_.get() == &cell;
    row->SetSelectEnable(chosen);
    if (chosen) selectNewGrid_ = row;
  } else {
    row = plainGrids_.GetEmptyChildHead();
  }
  const Vec3 at = cell.RoomPosition();
  // One step in x goes 144 right and 72 up, one step in y 144 left and 72 up; (2, 1) lands at
  // (144, 216). The floor plays no part, as just one is drawn at a time.
  row->node().SetAnchoredPosition(
      {(at.x - at.y) * 2 * DEF_GRID_SIZE, (at.x + at.y) * DEF_GRID_SIZE});
  SetActiveSafe(row, true);
  return now_button;
}

void RoomView::OnClick_SelectRoom(SimpleSelectedButton& tgt) {
  const auto room =
      DovraDataManager::instance()->GetRoomData(tgt.targetID(), RoomScene::isOtherDataMode());
  if (!room) return;
  // The old choice is unmarked before the new one is marked, so tapping the chosen room again
  // leaves it chosen.
  if (selectGrid_) selectGrid_->SetSelectEnable(false);
  tgt.SetSelectEnable(true);
  selectGrid_ = tgt;
  selectRoom_ = FindCell(room->position);
  moveButton_->SetInteractable(selectRoom_ != nullptr);
  ViewRoomInfo();
}

void RoomView::OnClick_SelectNewRoom(SimpleSelectedButton& tgt) {
  // The button's id is the number given in UpdateRoomList; one that is no longer in the list is
  // ignored.
  const auto candidate = newRoomList_.find(tgt.targetID());
  if (candidate == newRoomList_.end()) return;
  if (selectNewGrid_) selectNewGrid_->SetSelectEnable(false);
  tgt.SetSelectEnable(true);
  selectNewGrid_ = tgt;
  selectRoom_ = candidate->second;
  extendButton_->SetInteractable(true);
  ViewRoomInfo();
}

// The choice survives a change of floor: the info text stays, and the redraw marks the cell again
// when its floor is shown.
void RoomView::OnClick_MoveFloor(bool up_flg) {
  const int floor = currentFloor_ + (up_flg ? 1 : -1);
  if (!roomList().contains(floor)) return;
  currentFloor_ = floor;
  ViewFloorSet();
}

void RoomView::OnClick_SearchMonster() {
  GenericPanelManager::OpenMonsterListPanel(&GenericMonsterListPanel::SelectOnlyStayMonsterFilter,
                                            Bind(this, &RoomView::SelectSearchMonster),
                                            RoomScene::isOtherDataMode());
}

// A null monster only closes the list. Otherwise the map turns to the floor of the monster's room
// and chooses that room, as a tap would.
void RoomView::SelectSearchMonster(std::shared_ptr<trn::MonsterData> monster) {
  GenericPanelManager::CloseMonsterListPanel();
  if (!monster) return;
  const int room_id = MonsterManager::instance()->GetMonsterStayRoomID(monster->user_monster_id);
  if (room_id == 0) return DialogManager::ShowErrorDialog("モンスターは部屋にいません。");
  // The monster is in the room shown now, so there is nowhere to go: the choice is dropped and the
  // info falls back to that room.
  if (nowRoom_ && nowRoom_->RoomData && nowRoom_->RoomData->id == room_id) {
    selectRoom_ = nullptr;
    if (selectGrid_) selectGrid_->SetSelectEnable(false);
    selectGrid_ = nullptr;
    moveButton_->SetInteractable(false);
    return ViewRoomInfo();
  }
  const auto room =
      DovraDataManager::instance()->GetRoomData(room_id, RoomScene::isOtherDataMode());
  if (!room) return;
  currentFloor_ = Whole(room->position.z);
  const auto cell = FindCell(room->position);
  if (!cell) return;
  selectRoom_ = cell;
  moveButton_->SetInteractable(true);
  ViewRoomInfo();
  // The redraw, not this method, marks the button and sets selectGrid_, since the room may be on a
  // floor not drawn yet.
  ViewFloorSet();
}

// An id of 0 means that the room has no master; a monster missing from the data reads the same.
std::string RoomView::MasterName(const trn::RoomData& room) const {
  const auto master = room.user_monster_id == 0
                          ? nullptr
                          : DovraDataManager::instance()->GetMonsterData(
                                room.user_monster_id, RoomScene::isOtherDataMode());
  return master ? master->name : kNone;
}

void RoomView::ViewRoomInfo() {
  // A candidate has no room data yet, so it shows the default name for its position and no master.
  if (selectRoom_ && currentType_ == Expansion) {
    const Vec3 at = selectRoom_->RoomPosition();
    roomNameText_->SetText(
        fmt::format("{}\n{}", trn::RoomData::GetDefaultRoomName(at.x, at.y, at.z), kNone));
  } else if (selectRoom_ && selectRoom_->RoomData) {
    roomNameText_->SetText(fmt::format("{}\n{}", selectRoom_->RoomData->RoomName(),
                                       MasterName(*selectRoom_->RoomData)));
  } else if (const auto shown = RoomManager::instance()->GetRoomData(0)) {
    // With nothing chosen the name is the one the player gave, empty when none was given.
    const trn::RoomData& room = *shown->TrnData();
    roomNameText_->SetText(fmt::format("{}\n{}", room.name, MasterName(room)));
  } else {
    roomNameText_->SetText("");
  }
}

}  // namespace dovra
