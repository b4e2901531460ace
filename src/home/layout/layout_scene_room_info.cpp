// The room's name and master, which are sent at once rather than with the layout.

#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "data/requests/request.h"
#include "data/requests/room_data_manager.h"
#include "home/layout/layout_scene.h"
#include "home/layout/room_info_editor.h"
#include "net/trn/monster.h"
#include "net/trn/room.h"
#include "panels/generic_panel_manager.h"
#include "room/room_manager.h"
#include "room/room_view_data.h"

namespace dovra {
namespace {

// The limit that EditRoomName hands to AskText for the typed name.
constexpr int kRoomNameMax = 8;

RoomDataManager& RoomCalls() { return *RoomDataManager::instance(); }

}  // namespace

void LayoutScene::OnClick_ToggleRoomInfoEditor() {
  if (EditCheck()) return;
  // The wanted state is read before either call. The editor changes isOpend() only when a slide
  // ends, so asking again after the call would still give the old state. The limit plate is
  // switched here, at the start of the slide.
  const bool open = !roomInfoEditor_->isOpend();
  open ? roomInfoEditor_->OpenPanel() : roomInfoEditor_->ClosePanel();
  limitPlate_->SetActive(!open);
}

void LayoutScene::OnClick_EditRoomName() {
  if (EditCheck() || !currentRoomData_) return;
  StartAction(EditRoomName());
}

Task LayoutScene::EditRoomName() {
  const std::string name = co_await AskText("部屋名変更", "部屋の名前を変更することができます。",
                                            "タップして部屋名を入力。", kRoomNameMax);
  // An empty name ends the edit with a message and nothing is sent. The room is tested again
  // because the coroutine was suspended while the question was on screen.
  if (Refuse(name.empty(), "名前を入力してください。") || !currentRoomData_) co_return;
  // The id is taken out as a plain value, so the request's lambda holds copies of the id and the
  // name and does not reach into the scene.
  const int room_id = currentRoomData_->id;
  if (co_await Request([room_id, name](ViewStep step) {
        return RoomCalls().Send_RoomChangeName(room_id, name, step);
      })) {
    ResultChangeRoomInfo();
  }
}

void LayoutScene::OnClick_EditRoomMonster() {
  if (EditCheck() || !currentRoomData_) return;
  GenericPanelManager::OpenMonsterListPanel(Bind(this, &LayoutScene::EditRoomMonster));
}

void LayoutScene::EditRoomMonster(std::shared_ptr<trn::MonsterData> monster) {
  // A null monster means that nothing was picked, and the room keeps its master.
  if (monster) StartAction(ChangeRoomMaster(monster->user_monster_id));
}

void LayoutScene::OnClick_RemoveRoomMonster() {
  if (EditCheck() || !currentRoomData_) return;
  const auto room = RoomManager::instance()->GetRoomData();
  // An id of 0 or less means that the room has no master, so there is nothing to remove and no
  // request goes out.
  if (!room || room->TrnData()->user_monster_id <= 0) return;
  StartAction(ChangeRoomMaster(0));
}

// Serves both choosing and removing: a monster's user_monster_id makes it the master, and 0 takes
// the present one away.
Task LayoutScene::ChangeRoomMaster(int monster_id) {
  if (!currentRoomData_) co_return;
  const int room_id = currentRoomData_->id;
  // The picker stays open until the reply, and after a failure.
  if (co_await Request([room_id, monster_id](ViewStep step) {
        return RoomCalls().Send_RoomChangeRoomMaster(room_id, monster_id, step);
      })) {
    ResultChangeRoomInfo();
  }
}

// Shared by the rename and the change of master. The editor is filled from RoomManager's data and
// not from the values that were sent, so both lines of the panel are refreshed whichever one
// changed.
void LayoutScene::ResultChangeRoomInfo() {
  GenericPanelManager::CloseMonsterListPanel();
  if (const auto room = RoomManager::instance()->GetRoomData()) {
    roomInfoEditor_->SetData(*room->TrnData());
  }
}

}  // namespace dovra
