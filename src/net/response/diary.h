/*
 * Defines the replies to the diary, battle log and monster collection calls, each adding one
 * optional part to the common fields of ResponseBase.
 */
#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/battle.h"
#include "net/trn/collection.h"
#include "net/trn/diary.h"

namespace dovra::response {

struct DiaryGetData : ResponseBase {
  std::optional<Records<trn::DiaryData>> diary_data;

  void Fields(auto& field) {
    // This method hides the base's own Fields, so without the explicit call the common fields
    // would not be visited.
    ResponseBase::Fields(field);
    field("diary_data", diary_data);
  }
};

struct DiaryBattleLog : ResponseBase {
  std::optional<trn::BattleLog> battle_log;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("battle_log", battle_log);
  }
};

struct CollectionMonsterGetdata : ResponseBase {
  std::optional<trn::MonsterCollectionData> monster_collection_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("monster_collection_data", monster_collection_data);
  }
};

}  // namespace dovra::response
