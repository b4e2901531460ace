/*
 * Holds the records of the player and of the visited player and announces their changes. The
 * setters write into the held data and then call Touch, which flags the kind and, with no
 * ChangeBatch alive, fires its signal through Announce. The getters pick one of the two worlds and
 * look records up by key. The summoned and on-duty counts are stored results, not worked out on
 * reading, so their recount methods have to run after the monsters change.
 */
#include "data/dovra_data_manager.h"

#include <algorithm>

namespace dovra {
namespace {

// Copies the record into the held one, so that its holders see the change, or starts holding it.
template <class T>
void Merge(RecordMap<T>& held, int key, const std::shared_ptr<T>& record) {
  if (!held.Add(key, record)) held[key]->UpdateData(*record);
}

}  // namespace

DovraDataManager::ChangeBatch::ChangeBatch(Ref<DovraDataManager> store) : store_(store) {
  if (store_) ++store_->batches_;
}

// Batches may nest. With two alive, ending the inner one takes batches_ from 2 to 1 and nothing
// fires; ending the outer one takes it to 0 and announces for both. A batch made without a store
// does nothing at either end.
DovraDataManager::ChangeBatch::~ChangeBatch() {
  if (store_ && --store_->batches_ == 0) store_->Announce();
}

void DovraDataManager::Touch(Record kind) {
  // The checked access throws for a kind beyond kRecordKinds, so a new Record value needs that
  // constant raised too: Counts, at index 5, is the last that fits in 6.
  touched_.at(static_cast<size_t>(kind)) = true;
  if (batches_ == 0) Announce();
}

void DovraDataManager::Announce() {
  for (size_t kind = 0; kind < kRecordKinds; ++kind) {
    // The flag is cleared before the signal fires, because a handler may call Touch and enter
    // Announce again. If a Player handler touches Money outside a batch, the nested call fires
    // Money, and this loop then finds that flag clear and does not fire it twice.
    if (std::exchange(touched_[kind], false)) changed_[kind].Fire();
  }
}

std::shared_ptr<trn::PlayerData> DovraDataManager::GetPlayerData(bool other_flg) const {
  return GetCommonData(other_flg).PlayerData;
}

void DovraDataManager::UpdatePlayerData(const trn::PlayerData& player, bool other_flg) {
  const auto held = GetPlayerData(other_flg);
  // Before the first load there is no record to write into, so the update is dropped and no signal
  // fires.
  if (!held) return;
  held->UpdateData(player);
  // The player record holds the capacities that the counts derive from.
  Touch(Record::Player);
  Touch(Record::Counts);
}

void DovraDataManager::SetMoneyData(const trn::Money& money) {
  moneyData_.UpdateData(money);
  Touch(Record::Money);
}

void DovraDataManager::UpdatePostReceiptCount(int post_count) {
  postReceiptCount_ = post_count;
  Touch(Record::Counts);
}

void DovraDataManager::UpdateQuestCompleteCount(int quest_count) {
  questCompleteCount_ = quest_count;
  Touch(Record::Counts);
}

std::shared_ptr<trn::CommentData> DovraDataManager::GetCommentData(ConstSetting::CommentType type,
                                                                   bool other_flg) const {
  return GetCommonData(other_flg).CommentData.Get(static_cast<int>(type));
}

void DovraDataManager::AccepyUpdateFriendRequestCount() {
  // Stops at 0, so an answer that comes when none is counted does not make the count negative.
  friendRequestCount_ = friendRequestCount_ > 0 ? friendRequestCount_ - 1 : 0;
  Touch(Record::Counts);
}

void DovraDataManager::UpdateFriendRequestCount(int request_count) {
  friendRequestCount_ = std::max(request_count, 0);
  Touch(Record::Counts);
}

bool DovraDataManager::CheckExplorationMonster(int user_monster_id) const {
  return explorationData_.contains(user_monster_id);
}

const RecordMap<trn::MonsterData>& DovraDataManager::GetMonsters(bool other_flg) const {
  return GetCommonData(other_flg).MonsterData;
}

std::shared_ptr<trn::MonsterData> DovraDataManager::GetMonsterData(int user_monster_id,
                                                                   bool other_flg) const {
  return GetMonsters(other_flg).Get(user_monster_id);
}

int DovraDataManager::GetMonsterCount(bool other_flg) const {
  return static_cast<int>(GetMonsters(other_flg).size());
}

void DovraDataManager::UpdateMonsterData(const std::shared_ptr<trn::MonsterData>& monster,
                                         bool other_flg) {
  Merge(DataSet(other_flg).MonsterData, monster->user_monster_id, monster);
  Touch(Record::Monsters);
}

void DovraDataManager::UpdateMonstersData(const Records<trn::MonsterData>& monsters,
                                          bool other_flg) {
  // Every monster touches the store by itself: outside a ChangeBatch, a list of five fires the
  // Monsters signal five times, and inside one it fires once.
  for (const auto& monster : monsters) UpdateMonsterData(monster, other_flg);
}

// Deletes from the player's own world only. The stored counts stay as they were: after a summoned
// monster of rank 3 goes, MonsterUseCapacity still includes that 3 until UpdateMonsterUseCapacity
// runs.
bool DovraDataManager::DeleteMonsterData(int user_monster_id) {
  if (!playerUserData_.MonsterData.erase(user_monster_id)) return false;
  Touch(Record::Monsters);
  return true;
}

void DovraDataManager::UpdateMonsterUseCapacity(bool other_flg) {
  DataSet(other_flg).UpdateMonsterUseCapacity();
  Touch(Record::Counts);
}

int DovraDataManager::GetMonsterUseCapacity(bool other_flg) const {
  return GetCommonData(other_flg).MonsterUseCapacity;
}

int DovraDataManager::GetMonsterUseCount(bool other_flg) const {
  return GetCommonData(other_flg).MonsterUseCount;
}

void DovraDataManager::UpdateMonsterEncroachmentNum() {
  // Starts again from zero, so repeated calls do not add up; only the player's own monsters are
  // counted.
  monsterEncroachmentNum_ = 0;
  for (const auto& [id, monster] : GetMonsters()) {
    if (monster->encroachment) ++monsterEncroachmentNum_;
  }
  Touch(Record::Counts);
}

const RecordMap<trn::RoomData>& DovraDataManager::GetRoomsData(bool other_flg) const {
  return GetCommonData(other_flg).RoomData;
}

std::shared_ptr<trn::RoomData> DovraDataManager::GetRoomData(int user_room_id,
                                                             bool other_flg) const {
  return GetRoomsData(other_flg).Get(user_room_id);
}

bool DovraDataManager::AddNewRoomData(const std::shared_ptr<trn::RoomData>& room) {
  // The rooms count towards the summons and the workshop's lines.
  if (!playerUserData_.RoomData.Add(room->id, room)) return false;
  // Reached only for a new id. A room that is already held keeps its old data and fires nothing,
  // unlike the records that go through Merge.
  Touch(Record::Counts);
  return true;
}

const RecordMap<trn::RoomFunctionData>& DovraDataManager::GetRoomFunctions(bool other_flg) const {
  return GetCommonData(other_flg).RoomFunctionData;
}

std::shared_ptr<trn::RoomFunctionData> DovraDataManager::GetRoomFunctionData(
    int mst_room_function_id, bool other_flg) const {
  return GetRoomFunctions(other_flg).Get(mst_room_function_id);
}

void DovraDataManager::SetRoomFunctionData(const Records<trn::RoomFunctionData>& functions) {
  // Functions absent from the list stay held, since Merge only adds or overwrites. The signal
  // comes after the loop, so a whole list costs one, even outside a batch.
  for (const auto& function : functions) {
    Merge(playerUserData_.RoomFunctionData, function->mst_room_function_id, function);
  }
  // The room functions add to the capacities.
  Touch(Record::Counts);
}

}  // namespace dovra
