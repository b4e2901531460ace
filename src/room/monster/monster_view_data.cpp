/*
 * Tells how a shown monster is doing. The store works out the live numbers at each call from the
 * record held here, and UpdateData swaps that record for the store's present one.
 */
#include "room/monster/monster_view_data.h"

#include <stdexcept>

#include "data/dovra_data_manager.h"
#include "room/room_scene.h"

namespace dovra {
namespace {

const DovraDataManager& Store() { return *DovraDataManager::instance(); }

}  // namespace

MonsterViewData::MonsterViewData(int user_monster_id, int room_id)
    : MonsterViewData(Store().GetMonsterData(user_monster_id, RoomScene::isOtherDataMode()),
                      room_id) {
  // The delegated constructor has already taken the pointer as it came, so this check is what
  // keeps a null record out of a finished object.
  if (!UserMonsterData_) throw std::invalid_argument("The house has no monster of that id");
}

void MonsterViewData::UpdateData() {
  if (auto record = Store().GetMonsterData(userMonsterID(), RoomScene::isOtherDataMode())) {
    UserMonsterData_ = std::move(record);
  }
}

int MonsterViewData::MoodLiveNum() const { return Store().MonsterMoodNum(*UserMonsterData_); }

int MonsterViewData::SatietyLiveNum() const { return Store().MonsterSatietyNum(*UserMonsterData_); }

int MonsterViewData::StaminaLiveNum() const { return Store().MonsterStaminaNum(*UserMonsterData_); }

bool MonsterViewData::isCapOver() const {
  const bool other_flg = RoomScene::isOtherDataMode();
  // Concerns the whole house, so every monster in it gets the same answer. Exactly full, say 100
  // of 100, is not over.
  return Store().GetMonsterUseCapacity(other_flg) > Store().GetMonsterMapCapacity(other_flg);
}

}  // namespace dovra
