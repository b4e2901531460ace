/*
 * Keeps the stack counts, and the furniture together with its index, which groups the player's own
 * pieces by master id and level. A new furniture record also enters the index as a free piece, and
 * deleting a free piece takes it out of both. Within a level an id stands in AllList and in either
 * FreeList or PutList; placing a piece or taking it out moves the id between those two.
 */
#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/dovra_data_manager.h"

namespace dovra {
namespace {

// An id that is not in `from` is not added to `to`, so placing the same piece twice lists it once.
void MoveId(int id, std::vector<int>& from, std::vector<int>& to) {
  if (std::erase(from, id) > 0) to.push_back(id);
}

}  // namespace

int DovraDataManager::GetStackItemPossesionNum(int mst_item_id) const {
  const auto stack = stackItemData_.Get(mst_item_id);
  return stack ? stack->num : 0;
}

bool DovraDataManager::AddStackItemData(int mst_item_id, int add_num) {
  const int64_t total = int64_t{GetStackItemPossesionNum(mst_item_id)} + add_num;
  // The sum is made in 64 bits so that a gain past INT_MAX is refused instead of overflowing. With
  // 3 held, -5 gives -2 and is refused too. The check comes before the map is indexed, so a
  // refusal leaves no empty entry behind.
  if (mst_item_id < 1 || (add_num < 0 && total < 0) || total > INT_MAX) return false;

  auto& stack = stackItemData_[mst_item_id];
  if (!stack) stack = std::make_shared<trn::StackItemData>(trn::StackItemData{mst_item_id});
  // Written even when the entry goes, for the rows that still show it.
  stack->num = static_cast<int>(total);
  // `stack` refers into the map, so it must not be used after this erase.
  if (total == 0) stackItemData_.erase(mst_item_id);
  Touch(Record::StackItems);
  return true;
}

void DovraDataManager::AddItemData(const trn::ItemData& gain) {
  for (const auto& piece : gain.furnitureItemData) UpdateFurnitureItemData(piece);
  for (const auto& stack : gain.stackItemData) AddStackItemData(stack->mst_item_id, stack->num);
}

const RecordMap<trn::FurnitureItemData>& DovraDataManager::GetFurnituresData(bool other_flg) const {
  return GetCommonData(other_flg).FurnituresItemData;
}

std::shared_ptr<trn::FurnitureItemData> DovraDataManager::GetFurnitureData(
    int user_furniture_item_id, bool other_flg) const {
  return GetFurnituresData(other_flg).Get(user_furniture_item_id);
}

void DovraDataManager::UpdateFurnitureItemData(
    const std::shared_ptr<trn::FurnitureItemData>& piece) {
  if (playerUserData_.FurnituresItemData.Add(piece->id, piece)) {
    AddFunitureListData(*piece);
  } else {
    GetFurnitureData(piece->id)->UpdateData(*piece);
    Touch(Record::Furniture);
  }
}

void DovraDataManager::DeleteFurnitureItemData(int user_furniture_item_id) {
  // Finding the index entry takes the record's master id and level, so the record is fetched
  // first.
  const auto piece = GetFurnitureData(user_furniture_item_id);
  if (!piece) return;
  DeleteFunitureListData(*piece);
  playerUserData_.FurnituresItemData.erase(user_furniture_item_id);
  Touch(Record::Furniture);
}

std::shared_ptr<FurniturePossessionData> DovraDataManager::GetFurniturePossesionData(
    int mst_furniture_item_id, int lv) const {
  const FurnitureListData* levels = furnituresList_.Find(mst_furniture_item_id);
  return levels ? levels->LvListData.Get(lv) : nullptr;
}

int DovraDataManager::GetFreeFunitureItemData(int mst_furniture_item_id, int level) {
  const auto pieces = GetFurniturePossesionData(mst_furniture_item_id, level);
  if (!pieces || pieces->FreeList.empty()) return 0;
  // Free ids 7, 3 and 5 become 3, 5 and 7, and 3 is returned. The piece stays free until
  // PutFunitureListData moves it, so asking again before that gives the same id.
  std::ranges::sort(pieces->FreeList);
  return pieces->FreeList.front();
}

void DovraDataManager::PutFunitureListData(const trn::FurnitureItemData& piece) {
  if (const auto pieces = GetFurniturePossesionData(piece.mst_furniture_item_id, piece.level)) {
    MoveId(piece.id, pieces->FreeList, pieces->PutList);
    Touch(Record::Furniture);
  }
}

void DovraDataManager::RemoveFunitureListData(const trn::FurnitureItemData& piece) {
  if (const auto pieces = GetFurniturePossesionData(piece.mst_furniture_item_id, piece.level)) {
    MoveId(piece.id, pieces->PutList, pieces->FreeList);
    Touch(Record::Furniture);
  }
}

void DovraDataManager::AddFunitureListData(const trn::FurnitureItemData& piece, bool placed) {
  // Indexing creates the furniture and level entries when they are new, which leaves a null
  // pointer to fill below.
  auto& pieces = furnituresList_[piece.mst_furniture_item_id].LvListData[piece.level];
  if (!pieces)
    pieces = std::make_shared<FurniturePossessionData>(FurniturePossessionData{piece.level});
  // Nothing here looks for duplicates, so each piece must be added once; UpdateFurnitureItemData
  // calls this only for an id that was not held.
  pieces->AllList.push_back(piece.id);
  (placed ? pieces->PutList : pieces->FreeList).push_back(piece.id);
  Touch(Record::Furniture);
}

void DovraDataManager::DeleteFunitureListData(const trn::FurnitureItemData& piece) {
  const auto pieces = GetFurniturePossesionData(piece.mst_furniture_item_id, piece.level);
  // A placed piece is in PutList, not FreeList, so the erase finds nothing and the index stays as
  // it is.
  if (!pieces || std::erase(pieces->FreeList, piece.id) == 0) return;
  std::erase(pieces->AllList, piece.id);
  Touch(Record::Furniture);
  if (!pieces->AllList.empty()) return;

  // An emptied level leaves the index, and the furniture goes with its last level. With levels 1
  // and 2 held, losing the only level 2 piece keeps the entry for level 1.
  auto& levels = furnituresList_[piece.mst_furniture_item_id].LvListData;
  levels.erase(piece.level);
  if (levels.empty()) furnituresList_.erase(piece.mst_furniture_item_id);
}

}  // namespace dovra
