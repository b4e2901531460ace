/*
 * Loads a server reply into the store in two phases: the reply is first read into fresh records
 * and checked, and only then are the held ones replaced. A missing part or a repeated key throws
 * DataError, which each SetUserData catches, logs and turns into false. One overload loads the
 * player's own world with money, jobs and settings, the other only the world of a visited player;
 * both go through ReadWorld and ReplaceWorld.
 */
#include <fmt/core.h>

#include "data/dovra_data_manager.h"
#include "net/response/player.h"
#include "net/response/social.h"
#include "platform/data_error.h"
#include "platform/log.h"

namespace dovra {
namespace {

template <class T>
const T& Required(const std::optional<T>& part, const char* name) {
  if (!part) throw DataError(fmt::format("the reply lacks {}", name));
  return *part;
}

// Indexes the records by the field that member points to. The key is cast to int, so enum fields
// serve as well as ids. A second record with the same key is refused rather than dropped, because
// either choice between the two would lose data unnoticed.
template <class T, class Key>
RecordMap<T> ByKey(const Records<T>& records, Key T::* member, const char* name) {
  RecordMap<T> map;
  for (const auto& record : records) {
    const int key = static_cast<int>((*record).*member);
    if (!map.Add(key, record)) throw DataError(fmt::format("{} lists {} twice", name, key));
  }
  return map;
}

template <class T, class Key>
RecordMap<T> ByKey(const std::optional<Records<T>>& records, Key T::* member, const char* name) {
  return ByKey(Required(records, name), member, name);
}

// The parts that the player's own world and a visited one have in common.
CommonDataSet ReadWorld(const auto& res) {
  CommonDataSet world;
  // This copies the player record into an object of its own, so the world does not depend on the
  // reply's lifetime for it.
  world.PlayerData = std::make_shared<trn::PlayerData>(Required(res.player_data, "player_data"));
  world.CommentData = ByKey(res.comment_data, &trn::CommentData::type, "comment_data");
  world.MonsterData = ByKey(res.monster_data, &trn::MonsterData::user_monster_id, "monster_data");
  world.FurnituresItemData = ByKey(Required(res.item_data, "item_data").furnitureItemData,
                                   &trn::FurnitureItemData::id, "furnitureItemData");
  world.RoomData = ByKey(res.room_data, &trn::RoomData::id, "room_data");
  world.RoomFunctionData = ByKey(
      res.room_function_data, &trn::RoomFunctionData::mst_room_function_id, "room_function_data");
  world.UpdateMonsterUseCapacity();
  return world;
}

// Screens and the room keep records across loads, so a record that stays keeps its object, and
// they see the new values.
template <class T>
void KeepHeld(const RecordMap<T>& held, RecordMap<T>& fresh) {
  // The walk goes over the fresh map, so a record found only in held drops out. With 7 and 8 held
  // and 7 and 9 fresh, the result has the old object of 7 with new values and the fresh object of
  // 9.
  for (auto& [key, record] : fresh) {
    if (const auto old = held.Get(key)) {
      old->UpdateData(*record);
      record = old;
    }
  }
}

// Comment and room records are not carried over: their objects are new after each load. On the
// first load held.PlayerData is null and the fresh player object is taken as it is.
void ReplaceWorld(CommonDataSet& held, CommonDataSet world) {
  if (held.PlayerData) {
    held.PlayerData->UpdateData(*world.PlayerData);
    world.PlayerData = held.PlayerData;
  }
  KeepHeld(held.MonsterData, world.MonsterData);
  KeepHeld(held.FurnituresItemData, world.FurnituresItemData);
  KeepHeld(held.RoomFunctionData, world.RoomFunctionData);
  // This has to come last, since the steps above still read the old records from held.
  held = std::move(world);
}

bool Refuse(const DataError& error) {
  LogError("【SetUserData】{0}", error.what());
  return false;
}

}  // namespace

bool DovraDataManager::SetUserData(const response::AllDataResponse& res, bool first) try {
  const ChangeBatch batch(this);
  // Everything that can fail comes before the first change.
  CommonDataSet world = ReadWorld(res);
  const trn::Money& money = Required(res.money, "money");
  auto explorations =
      ByKey(res.exploration_data, &trn::ExplorationData::user_monster_id, "exploration_data");
  // Dereferencing item_data needs no test here because ReadWorld has already required it.
  auto stacks =
      ByKey(res.item_data->stackItemData, &trn::StackItemData::mst_item_id, "stackItemData");
  auto jobs = ByKey(res.making_data, &trn::MakingData::id, "making_data");
  const trn::CommonSettingData& game_setting = Required(res.setting_data, "setting_data");
  // Only a first load takes the user's settings from the reply and insists on them. A later one
  // keeps those in the store, whatever the reply holds.
  const trn::UserSettingData user_setting =
      first ? Required(res.user_setting_data, "user_setting_data") : userSetting_;

  ReplaceWorld(playerUserData_, std::move(world));
  SetMoneyData(money);
  // Explorations, like the jobs below, are swapped outright, so a pointer kept from before the
  // load goes on showing the old values.
  explorationData_ = std::move(explorations);
  KeepHeld(stackItemData_, stacks);
  stackItemData_ = std::move(stacks);
  makingData_ = std::move(jobs);
  // These lists are derived from the furniture records, so they are emptied and rebuilt after
  // ReplaceWorld; without the clear, pieces from the last load would remain in them.
  furnituresList_.clear();
  for (const auto& [id, piece] : GetFurnituresData()) {
    // A room_id of 0 means that the piece stands in no room, so it is added as not placed.
    AddFunitureListData(*piece, piece->placement.room_id != 0);
  }
  friendRequestCount_ = res.friend_request_count;
  postReceiptCount_ = res.post_receipt_count;
  questCompleteCount_ = res.quest_complete_count;
  gameSetting_ = game_setting;
  userSetting_ = user_setting;
  UpdateMonsterEncroachmentNum();
  for (const Record kind :
       {Record::Player, Record::StackItems, Record::Furniture, Record::Monsters, Record::Counts}) {
    Touch(kind);
  }
  return true;
} catch (const DataError& error) {
  return Refuse(error);
}

bool DovraDataManager::SetUserData(const response::FriendSelect& res) try {
  const ChangeBatch batch(this);
  // The visited world has its own set, so the player's records, stacks and money stay untouched.
  ReplaceWorld(othersUserData_, ReadWorld(res));
  for (const Record kind : {Record::Player, Record::Furniture, Record::Monsters, Record::Counts}) {
    Touch(kind);
  }
  return true;
} catch (const DataError& error) {
  return Refuse(error);
}

}  // namespace dovra
