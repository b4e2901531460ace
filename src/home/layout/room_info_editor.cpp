/*
 * Fills the room panel with the room's name and master, and slides it between its closed and open
 * heights. OpenPanel and ClosePanel start a slide whose last step calls Opened or Closed, and
 * those two change isOpend_. Until then isOpend() gives the state before the slide. Input to the
 * group is off from the start of either slide and comes back only in Opened.
 */
#include "home/layout/room_info_editor.h"

#include "data/dovra_data_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "net/trn/room.h"
#include "room/room_scene.h"
#include "util/tweener.h"

namespace dovra {

void RoomInfoEditor::Awake() {
  roomNameText_->SetText("");
  roomMonsterText_->SetText("");
  node().SetAnchoredPosition({node().anchored_position().x, DEF_CLOSE_Y});
  node().SetActive(false);
  isProgress_ = isOpend_ = false;
}

void RoomInfoEditor::SetData(const trn::RoomData& room_data) {
  roomNameText_->SetText(room_data.RoomName());
  // An id of 0 or less stands for no master and skips the lookup. The text is "なし" in that case
  // and also when the lookup finds no monster.
  const auto master = room_data.user_monster_id > 0
                          ? DovraDataManager::instance()->GetMonsterData(
                                room_data.user_monster_id, RoomScene::isOtherDataMode())
                          : nullptr;
  roomMonsterText_->SetText(master ? master->name : "なし");
}

std::string RoomInfoEditor::roomName() const { return roomNameText_->text(); }
std::string RoomInfoEditor::roomMonster() const { return roomMonsterText_->text(); }

void RoomInfoEditor::OpenPanel() {
  if (isOpend_) return;
  canvasGroup_->SetInteractable(false);
  isProgress_ = true;
  using namespace Tweener;
  // The panel is first put at DEF_CLOSE_Y, so the slide covers the whole way from 194 to -3
  // wherever the panel stood before.
  Serial(Prop(node()).TwAnchorY(DEF_CLOSE_Y),
         Tween(node(), DEF_OPEN_SEC, Ease::CubicEaseOut).TwAnchorY(DEF_OPEN_Y),
         Func(Bind(this, &RoomInfoEditor::Opened)))
      .TwPlay();
}

void RoomInfoEditor::Opened() {
  isProgress_ = false;
  isOpend_ = true;
  canvasGroup_->SetInteractable(true);
}

void RoomInfoEditor::ClosePanel() {
  if (!isOpend_) return;
  canvasGroup_->SetInteractable(false);
  isProgress_ = true;
  using namespace Tweener;
  Serial(Tween(node(), DEF_CLOSE_SEC, Ease::CubicEaseOut).TwAnchorY(DEF_CLOSE_Y),
         Func(Bind(this, &RoomInfoEditor::Closed)))
      .TwPlay();
}

// Input stays off here, since a closed panel needs none until Opened.
void RoomInfoEditor::Closed() {
  isProgress_ = false;
  isOpend_ = false;
}

}  // namespace dovra
