/*
 * Defines the replies about monsters, which add monsters, items, explorations or money to the
 * common fields of ResponseBase. CommunicationResponse::GetResObject reads a reply as one record
 * type and then refuses others, except ResponseBase itself, so the data step and the view step
 * must ask for the same type here.
 */
#pragma once

#include <optional>

#include "net/records.h"
#include "net/response_base.h"
#include "net/trn/activity.h"
#include "net/trn/item.h"
#include "net/trn/monster.h"
#include "net/trn/player.h"

namespace dovra::response {

struct MonsterResponse : ResponseBase {
  std::optional<Records<trn::MonsterData>> monster_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("monster_data", monster_data);
  }
};

// Not derived from MonsterResponse, so code written for that type does not accept this one, though
// both have `monster_data`.
struct ItemAndMonsterResponse : ResponseBase {
  std::optional<trn::ItemData> item_data;
  std::optional<Records<trn::MonsterData>> monster_data;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("item_data", item_data);
    field("monster_data", monster_data);
  }
};

struct MonsterExplorationStart : ResponseBase {
  std::optional<Records<trn::ExplorationData>> exploration_data;
  std::optional<trn::Money> money;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("exploration_data", exploration_data);
    field("money", money);
  }
};

// For fusion and for both treatments.
struct MonsterFusion : ResponseBase {
  std::optional<Records<trn::MonsterData>> monster_data;
  std::optional<trn::Money> money;
  bool result = false;

  void Fields(auto& field) {
    ResponseBase::Fields(field);
    field("monster_data", monster_data);
    field("money", money);
    field("result", result);
  }
};

}  // namespace dovra::response
