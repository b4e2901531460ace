/*
 * Describes the monster collection. The reply's list is filled through Fields first; AfterRead
 * then indexes it by id and empties it, and from then on the entries are reached through
 * CollectionData. Reading and indexing must happen in this order.
 */
#pragma once

#include <memory>
#include <string>

#include "net/records.h"
#include "net/trn/monster_params.h"
#include "platform/ordered_map.h"

namespace dovra::trn {

struct CollectionMonsterData {
  int id = 0;
  int rarity = 0;
  int rank = 0;
  int species_id = 0;
  int symbol = 0;
  int attribute = 0;
  bool attribute_flg = false;
  int hp = 0;
  int max_hp = 0;
  int combat_val = 0;
  int explored_val = 0;
  MonsterParams params;
  std::string attack_name;
  std::string attack_sp_name;

  void Fields(auto& field) {
    field("id", id);
    field("rarity", rarity);
    field("rank", rank);
    field("species_id", species_id);
    field("symbol", symbol);
    field("attribute", attribute);
    field("attribute_flg", attribute_flg);
    field("hp", hp);
    field("max_hp", max_hp);
    field("combat_val", combat_val);
    field("explored_val", explored_val);
    // Called directly, not through field with a name, because the parameters have no object of
    // their own on the wire.
    params.Fields(field);
    field("attack_name", attack_name);
    field("attack_sp_name", attack_sp_name);
  }
};

struct MonsterCollectionData {
  int max_collection_num = 0;
  Records<CollectionMonsterData> collection_data;  // moved into CollectionData once read

  // Empty until AfterRead has run. The reference is to a member, so it must not outlive this
  // record.
  const RecordMap<CollectionMonsterData>& CollectionData() const { return by_id_; }
  // An id that occurs twice makes the reply unreadable.
  void AfterRead();

  void Fields(auto& field) {
    field("max_collection_num", max_collection_num);
    field("collection_data", collection_data);
  }

 private:
  // Not in Fields: it is derived from collection_data and has no wire name.
  RecordMap<CollectionMonsterData> by_id_;
};

}  // namespace dovra::trn
