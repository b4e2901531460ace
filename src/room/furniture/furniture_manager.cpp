/*
 * Keeps the house's furniture in lists by room and works out what a layout edit has to save or
 * undo. Initialize fills the lists from the stored placements. While the player edits, the pieces
 * change their own current values, so a list can lag behind until the piece is added again or
 * removed. GetUpdateFurnituresData collects the changed pieces in updateFurnitures_;
 * UpdateFurnituresData then makes them the stored state, while RemoveUpdateFurnituresData goes
 * back to it.
 */
#include "room/furniture/furniture_manager.h"

#include <algorithm>

#include "data/dovra_data_manager.h"
#include "room/room_scene.h"

namespace dovra {

void FurnitureManager::Initialize() {
  const DovraDataManager& store = *DovraDataManager::instance();
  for (const auto& [id, piece] : store.GetFurnituresData(RoomScene::isOtherDataMode())) {
    if (piece->placement.room_id != 0) {
      AddViewFurniture(std::make_shared<FurnitureViewData>(id, true));
    }
  }
}

void FurnitureManager::AddViewFurniture(std::shared_ptr<FurnitureViewData> fvd) {
  // Clearing every list first keeps a moved piece from being listed twice, for instance under both
  // room 3 and room 5.
  RemoveOfListViewFurniture(fvd);
  Furnitures_[fvd->CurrentRoomID].push_back(fvd);
  const auto& twin = fvd->IllusionData();
  // The recursion ends after one step, since a twin has no twin of its own. A twin without a room
  // is not listed.
  if (twin && twin->CurrentRoomID != 0) AddViewFurniture(twin);
}

void FurnitureManager::RemoveOfListViewFurniture(std::shared_ptr<FurnitureViewData> fvd) {
  for (auto& [room_id, pieces] : Furnitures_) {
    std::erase(pieces, fvd);
    std::erase(pieces, fvd->IllusionData());
  }
}

Records<FurnitureViewData> FurnitureManager::GetDisplayFurnitures(int room_id) const {
  return Furnitures_.Get(room_id);
}

int FurnitureManager::GetFurnituresNum(int room_id) const {
  return static_cast<int>(GetDisplayFurnitures(room_id).size());
}

Records<FurnitureViewData> FurnitureManager::AllFurnitures() const {
  Records<FurnitureViewData> all;
  for (const auto& [room_id, pieces] : Furnitures_) {
    all.insert(all.end(), pieces.begin(), pieces.end());
  }
  return all;
}

Task FurnitureManager::InitFurnituresDirectionType() {
  // AllFurnitures gives a copy, so the lists may change between frames without upsetting the loop.
  for (const auto& piece : AllFurnitures()) {
    piece->InitDirectionType();
    co_await NextFrame();
  }
}

void FurnitureManager::SetAllFurnituresNode() const {
  for (const auto& piece : AllFurnitures()) piece->SetNode();
}

std::shared_ptr<FurnitureViewData> FurnitureManager::GetFurnitureViewData(
    int f_item_data_id) const {
  for (const auto& piece : AllFurnitures()) {
    // A twin carries the same item ID as its gate, so it has to be passed over.
    if (!piece->isIllusion() && piece->UserFurnitureItemID == f_item_data_id) return piece;
  }
  auto piece = std::make_shared<FurnitureViewData>(f_item_data_id, false);
  piece->InitDirectionType();
  return piece;
}

std::shared_ptr<FurnitureViewData> FurnitureManager::GeyEditFurnitureData(
    int mst_furnitures_item_id, int level) {
  const int id =
      DovraDataManager::instance()->GetFreeFunitureItemData(mst_furnitures_item_id, level);
  if (id <= 0) return nullptr;
  auto piece = GetFurnitureViewData(id);
  piece->SetEdit();
  return piece;
}

FurnitureManager::LayoutChanges FurnitureManager::GetUpdateFurnituresData() {
  using enum CheckRequiredFurniture;
  LayoutChanges changes;
  std::vector missing{NoBreaker, NoPost, NoBed, NoChest};
  updateFurnitures_.clear();
  for (const auto& piece : AllFurnitures()) {
    if (piece->isUpdate()) {
      updateFurnitures_.push_back(piece);
      changes.pieces.push_back(std::make_shared<trn::FurnitureItemData>(*piece->FurnitureItemData));
      // The new placement goes on a copy; the stored one stays as it was until
      // UpdateFurnituresData.
      changes.pieces.back()->placement = piece->CurrentPlacement();
    }
    if (piece->CurrentRoomID > 0) {
      std::erase(missing, static_cast<CheckRequiredFurniture>(piece->SubCategory()));
    }
  }
  // Several pieces may be missing, but the first in the order above is reported: with no post and
  // no bed, NoPost.
  if (!missing.empty()) changes.check = missing.front();
  return changes;
}

void FurnitureManager::UpdateFurnituresData() {
  for (const auto& piece : std::exchange(updateFurnitures_, {})) piece->UpdateData();
}

void FurnitureManager::RemoveViewFurnitures() {
  for (const auto& piece : AllFurnitures()) {
    if (piece->CurrentRoomID == 0) RemoveOfListViewFurniture(piece);
  }
}

void FurnitureManager::RemoveUpdateFurnituresData() {
  DovraDataManager& store = *DovraDataManager::instance();
  for (const auto& piece : AllFurnitures()) {
    if (!piece->isUpdate()) continue;
    // With no stored room there is no place to go back to, so the piece leaves the lists.
    if (piece->FurnitureItemData->placement.room_id <= 0) {
      store.RemoveFunitureListData(*piece->FurnitureItemData);
      RemoveOfListViewFurniture(piece);
    } else {
      piece->ResetUpdate();
      store.PutFunitureListData(*piece->FurnitureItemData);
      AddViewFurniture(piece);  // it may have been moved to another room
    }
  }
  updateFurnitures_.clear();
}

}  // namespace dovra
