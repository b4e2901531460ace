/*
 * Opens and closes a ring of four buttons by tween and turns their clicks into the end, removal or
 * turn of the piece in targetObject_. OpenRingMenu takes the piece and Opened marks the ring
 * ready. A click on OK, cancel or delete then takes the piece out, starts the close and reports to
 * the touch manager and the layout scene. Two flags carry the state: progress_ is true while a
 * tween runs, and opend_ is true from the end of an opening to the end of the next closing.
 */
#include "home/layout/edit_ring.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "home/layout/layout_scene.h"
#include "room/room_scene.h"
#include "room/scene_touch_manager.h"
#include "story/tutorial_manager.h"
#include "util/tweener.h"

namespace dovra {

void EditRing::Awake() {
  SetProgress(false);
  Reset();
  node().SetActive(false);
}

// Folds the ring to nothing with its buttons at the centre, which is where an opening starts. It
// leaves targetObject_ alone, because OpenRingMenu has already set it by then.
void EditRing::Reset() {
  node().SetSizeDelta({0, 0});
  for (const auto& button : {buttonOK_, buttonCancel_, buttonTurn_, buttonDelete_}) {
    button->node().SetAnchoredPosition({0, 0});
  }
  opend_ = false;
}

void EditRing::SetProgress(bool progress) {
  progress_ = progress;
  group_->SetInteractable(!progress);
}

void EditRing::SetPos(Vec2 position) { node().SetAnchoredPosition(position); }

void EditRing::OpenRingMenu(Ref<FurnitureObject> tgt) {
  // opend_ stays true until Closed runs, so together with progress_ it means the ring is closing.
  // During an opening it is false, and the request is dropped.
  if (progress_) {
    // A piece let go or tapped while the ring still closes has it again once it has closed, or the
    // piece would stay held with no button to end its edit.
    if (opend_) nextTarget_ = std::move(tgt);
    return;
  }
  targetObject_ = std::move(tgt);
  // A piece whose view record names no room above 0 cannot be deleted from here, only confirmed or
  // cancelled.
  buttonDelete_->SetInteractable(targetObject_ && targetObject_->ViewData()->CurrentRoomID > 0);
  Reset();
  SetProgress(true);
  using namespace Tweener;
  // With y upwards, OK lands at (-100, -100), the lower left, and delete at (100, 100), the upper
  // right, within the ring's half size of 160.
  constexpr float kPos = DEF_RING_BUTTON_POSS;
  const auto place = [](Ref<ui::Button> button, float x, float y) {
    return Tween(button, DEF_OPEN_RING_SEC, Ease::CubicEaseOut).TwAnchor(x, y);
  };
  // Opened runs after all five tweens have ended, so no click is handled while a button is still
  // on its way.
  Serial(Parallel(Tween(node(), DEF_OPEN_RING_SEC, Ease::CubicEaseOut).TwSizeXY(DEF_RING_SIZE),
                  place(buttonOK_, -kPos, -kPos), place(buttonCancel_, kPos, -kPos),
                  place(buttonTurn_, -kPos, kPos), place(buttonDelete_, kPos, kPos)),
         Func(Bind(this, &EditRing::Opened)))
      .TwPlay();
}

void EditRing::Opened() {
  SetProgress(false);
  opend_ = true;
  // The tutorial points at the OK of an open ring.
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
}

// The waiting piece is dropped before the test, so a close asked during a closing also calls off
// the reopening. A close asked during an opening does nothing more, and the ring still opens.
void EditRing::CloseRingMenu() {
  nextTarget_ = nullptr;
  if (progress_ || !opend_) return;
  SetProgress(true);
  using namespace Tweener;
  const auto home = [](Ref<ui::Button> button) {
    return Tween(button, DEF_OPEN_RING_SEC, Ease::CubicEaseOut).TwAnchor(0, 0);
  };
  Serial(Parallel(Tween(node(), DEF_OPEN_RING_SEC, Ease::CubicEaseOut).TwSizeXY(0), home(buttonOK_),
                  home(buttonCancel_), home(buttonTurn_), home(buttonDelete_)),
         Func(Bind(this, &EditRing::Closed)))
      .TwPlay();
}

// Both flags must be cleared before the reopening below, or OpenRingMenu would only queue the
// piece again.
void EditRing::Closed() {
  SetProgress(false);
  opend_ = false;
  node().SetActive(false);
  const Ref<FurnitureObject> next = std::exchange(nextTarget_, nullptr);
  // The waiting piece may have been finished meanwhile, so it must still be the room's current
  // one. Going through the scene keeps its remove mode test and closes the list.
  if (next && next == RoomScene::instance()->CurrentFurnitureObject())
    layoutScene_->OpenRingMenu(next);
}

void EditRing::OnClick_OK() { EndEdit(/*cancel=*/false); }

void EditRing::OnClick_Cancel() { EndEdit(/*cancel=*/true); }

void EditRing::EndEdit(bool cancel) {
  if (progress_ || !targetObject_) return;
  // Emptying targetObject_ first makes a repeated click return at the test above, while the local
  // reference keeps the piece for EditEnd.
  const Ref<FurnitureObject> piece = std::exchange(targetObject_, nullptr);
  CloseRingMenu();
  piece->EditEnd(cancel);
  RoomScene::instance()->touch().EndEditFurniture();
  // Comes last, since the scene then refreshes its count and list from the finished edit.
  layoutScene_->EditEndFurniture();
}

void EditRing::OnClick_Delete() {
  if (progress_ || !targetObject_) return;
  const Ref<FurnitureObject> piece = std::exchange(targetObject_, nullptr);
  RoomScene::instance()->EditRemoveFurniture(piece);
  CloseRingMenu();
  RoomScene::instance()->touch().EndEditFurniture();
  layoutScene_->EditEndFurniture();
}

void EditRing::OnClick_Turn() {
  // Pieces of wall type are not turned by this button. A turn keeps targetObject_, so the edit
  // goes on with the ring open.
  if (progress_ || !targetObject_ || targetObject_->isWallType()) return;
  FurnitureObject& piece = *targetObject_;
  piece.SetDirection(piece.ViewData()->TurnedDirection(piece.Direction()), false);
}

}  // namespace dovra
