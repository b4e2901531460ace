/*
 * Spreads the monsters of the house on display over its rooms and keeps track of who stays where.
 * Initialize passes the records that meet both its tests to AddViewMonster, which files a view of
 * each under a room id in viewMonsters_; the lookups and removals work on that same map. The
 * species list goes back to the records instead.
 */
#include "room/monster/monster_manager.h"

#include <algorithm>

#include "data/dovra_data_manager.h"
#include "room/room_manager.h"
#include "room/room_scene.h"

namespace dovra {
namespace {

const RecordMap<trn::MonsterData>& ShownPlayersMonsters() {
  return DovraDataManager::instance()->GetMonsters(RoomScene::isOtherDataMode());
}

}  // namespace

void MonsterManager::Initialize() {
  for (const auto& [id, monster] : ShownPlayersMonsters()) {
    if (monster->ViewFlg() && DovraDataManager::instance()->isIdleMonster(*monster)) {
      AddViewMonster(monster);
    }
  }
}

std::shared_ptr<MonsterViewData> MonsterManager::AddViewMonster(
    std::shared_ptr<trn::MonsterData> monster) {
  // A monster has one room at most: a second call for one already housed adds nothing and gives
  // null.
  if (GetMonsterStayRoomID(monster->user_monster_id) != 0) return nullptr;
  const RoomManager& rooms = *RoomManager::instance();
  // A full room uses up one attempt and the question is put again. An answer of 0 ends the search
  // at once, and the monster is then left without a room.
  for (int attempt = 0; attempt < DEF_SEARCH_ROOM_NUM; ++attempt) {
    const int room_id = rooms.GetMonsterRegistRoomID(monster->user_monster_id);
    if (room_id == 0) break;
    Records<MonsterViewData>& residents = viewMonsters_[room_id];
    if (std::ssize(residents) >= ConstSetting::DEF_ROOM_SUMMON_CAPACITY) continue;
    residents.push_back(std::make_shared<MonsterViewData>(monster, room_id));
    // Null is not a failure here: the monster may have been filed in another room, which
    // GetMonsterStayRoomID will tell.
    return room_id == rooms.CurrentRoomID() ? residents.back() : nullptr;
  }
  return nullptr;
}

void MonsterManager::RemoveViewMonster(const std::shared_ptr<MonsterViewData>& monster) {
  // Compares pointers, so it takes the very view object that was filed, not another one for the
  // same monster.
  for (auto& [room_id, residents] : viewMonsters_) std::erase(residents, monster);
}

void MonsterManager::RemoveViewMonsters() {
  for (auto& [room_id, residents] : viewMonsters_) {
    std::erase_if(residents, [](const auto& monster) { return !monster->ViewFlg(); });
  }
}

Records<MonsterViewData> MonsterManager::GetMonsterList(int room_id) const {
  const auto found = viewMonsters_.find(room_id);
  return found == viewMonsters_.end() ? Records<MonsterViewData>() : found->second;
}

int MonsterManager::GetMonsterStayRoomID(int user_monster_id) const {
  for (const auto& [room_id, residents] : viewMonsters_) {
    if (std::ranges::count(residents, user_monster_id, &MonsterViewData::userMonsterID) > 0) {
      return room_id;
    }
  }
  return 0;
}

std::vector<int> MonsterManager::GetMonsterSpeciesList() {
  std::vector<int> species;
  for (const auto& [id, monster] : ShownPlayersMonsters()) {
    if (std::ranges::count(species, monster->species_id) == 0) {
      species.push_back(monster->species_id);
    }
  }
  return species;
}

}  // namespace dovra
