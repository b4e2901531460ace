/*
 * Brings furniture onto the screen and back into the object pool. A piece is shown in two steps:
 * AddFurniture prepares it in AddFoObject_, and PutConfirmFurniture moves it into
 * furnitureObjects_ or returns it. The room build does both in a row for every piece it shows,
 * while the editor's removal clears the piece's data before its object is pooled.
 */
#include "core/global_data.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/widget.h"
#include "room/furniture/furniture_manager.h"
#include "room/room_manager.h"
#include "room/room_scene.h"

namespace dovra {

Task RoomScene::ViewFurnitures(int room_id) {
  // From here until SetAllFurnituresNode below, the cells do not show where the furniture stands,
  // even though pieces are already visible.
  RoomManager::instance()->ResetAllRoomNode();
  int batch = 0;
  for (const auto& piece : FurnitureManager::instance()->GetDisplayFurnitures(room_id)) {
    if (piece->CurrentRoomID == 0 || !AddFurniture(piece)) continue;
    PutConfirmFurniture(true, false);
    // The first four pieces see 0 to 3 and go on; the fifth sees 4, which is past 3, so the build
    // waits a frame after every fifth piece shown.
    if (batch++ > PutFurnitureExecNum) {
      batch = 0;
      co_await NextFrame();
    }
  }
  FurnitureManager::instance()->SetAllFurnituresNode();
}

bool RoomScene::AddFurniture(std::shared_ptr<FurnitureViewData> piece) {
  AddFoObject_ = stockFurnitureObjects_.Take(isoWorld_->node());
  if (AddFoObject_->Initialize(std::move(piece))) return true;
  AddFoObject_->node().Destroy();
  return false;
}

void RoomScene::PutConfirmFurniture(bool flg, bool new_flg) {
  // Emptying the member first makes a second call harmless: it finds null and returns.
  const Ref<FurnitureObject> piece = std::exchange(AddFoObject_, nullptr);
  if (!piece) return;
  if (!flg) return StockFurniture(piece);
  furnitureObjects_.push_back(piece);
  // The build passes false here, because its pieces come from the manager's own list.
  if (new_flg) FurnitureManager::instance()->AddViewFurniture(piece->ViewData());
}

void RoomScene::StockFurniture(Ref<FurnitureObject> piece) {
  // The object will be reused for another piece, so a selection left on it would later point at
  // the wrong furniture.
  if (piece == CurrentFurnitureObject_) ReleaseCurrentFurnitureObject();
  std::erase(furnitureObjects_, piece);
  piece->Reset();
  stockFurnitureObjects_.Return(piece);
}

void RoomScene::EditRemoveFurniture(Ref<FurnitureObject> piece) {
  if (!piece->IsEditable() || piece->ViewData()->CurrentRoomID == 0) return;
  FurnitureViewData& data = *piece->ViewData();
  // `data` belongs to the piece, so all work on it is done before StockFurniture resets the
  // object.
  data.RemoveNode();
  data.RemoveSet();
  DovraDataManager::instance()->RemoveFunitureListData(*data.FurnitureItemData);
  StockFurniture(piece);
}

void RoomScene::EditRemoveFurnitures() {
  // Goes backwards because a removal closes the gap in the list; going forwards would skip the
  // piece that moves up. Pieces that may not be removed simply keep their place.
  for (int i = std::ssize(furnitureObjects_) - 1; i >= 0; --i) {
    EditRemoveFurniture(furnitureObjects_[i]);
  }
}

void RoomScene::SetFurnitureAction() {
  namespace SubCategory = ConstSetting::FurnitureItemSubCategory;
  const DovraDataManager& store = *DovraDataManager::instance();
  const bool mail_waits = GlobalData::PostNotification() && store.PostReceiptCount() > 0;
  const auto boost =
      store.GetRoomFunctionData(ConstSetting::RoomFunction::BoostCapacity, isOtherDataMode());
  const bool boosted = boost && boost->add_value > 0;

  for (const Ref<FurnitureObject>& piece : furnitureObjects_) {
    const int kind = piece->ViewData()->SubCategory();
    if (kind != SubCategory::Post && kind != SubCategory::Breaker) continue;
    // Each kind looks at its own condition, and falls back to the default action as soon as that
    // no longer holds.
    if (kind == SubCategory::Post ? mail_waits : boosted) {
      piece->SetAction();
    } else {
      piece->SetActionType(FurnitureObject::ActionType::Default);
    }
  }
}

}  // namespace dovra
