#pragma once

#include <memory>

#include "net/records.h"
#include "net/trn/item.h"
#include "net/trn/monster.h"
#include "net/trn/player.h"
#include "net/trn/room.h"

namespace dovra {

// One player's world as the server sent it.
struct CommonDataSet {
  std::shared_ptr<trn::PlayerData> PlayerData;  // null until the first load
  RecordMap<trn::CommentData> CommentData;      // by comment type
  RecordMap<trn::MonsterData> MonsterData;
  RecordMap<trn::FurnitureItemData> FurnituresItemData;
  RecordMap<trn::RoomData> RoomData;
  RecordMap<trn::RoomFunctionData> RoomFunctionData;
  // The summed ranks and the number of the summoned monsters, as last recounted.
  int MonsterUseCapacity = 0;
  int MonsterUseCount = 0;

  void UpdateMonsterUseCapacity();
};

}  // namespace dovra
