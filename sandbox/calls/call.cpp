/*
 * Reads typed values out of a request's JSON and maps a request path to the function that answers
 * it. The readers fetch their value through one lookup that refuses an absent key, then test its
 * type before converting, so a handler gets either a usable value or a kMalformed refusal. The
 * readers of lists and nested objects are built on the same steps, and nested Arguments point into
 * the same JSON as their parent. FindHandler is separate from all this and consults a fixed table
 * of routes.
 */
#include "sandbox/calls/call.h"

#include <cmath>
#include <map>

#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"

namespace sandbox {
namespace {

// Returns a reference into the given JSON and no copy, so the result lives only as long as that
// document. The test has to come first, because operator[] on a const JSON object is undefined for
// a key that is absent. contains is also false for anything but an object, so an array or a number
// is refused here too.
const Json& Member(const Json& json, const char* key) {
  Require(json.contains(key), kMalformed);
  return json[key];
}

// Every int of every request is read here: one that does not fit 32 bits is malformed.
int ToInt(const Json& json) {
  const std::optional<int> value = WholeNumber<int>(json);
  // Dereferencing an empty optional is undefined, so the refusal must precede the return.
  Require(value.has_value(), kMalformed);
  return *value;
}

}  // namespace

int Arguments::Int(const char* key) const { return ToInt(Member(json_, key)); }

// Accepts a float without a fraction: 3.0 gives 3 and -2.0 gives -2, while 3.5 and 1000000 are
// refused.
int Arguments::Whole(const char* key) const {
  const Json& number = Member(json_, key);
  // is_number comes first because get<double> throws on a string. The bound keeps the later cast
  // within int, as converting a double that is out of range is undefined.
  Require(number.is_number() && std::abs(number.get<double>()) < 1e6, kMalformed);
  const double value = number.get<double>();
  // trunc rounds toward zero: -2.5 becomes -2, differs from the value and is refused.
  Require(value == std::trunc(value), kMalformed);
  return static_cast<int>(value);
}

// An empty string passes; whoever needs some text must check for it.
std::string Arguments::Text(const char* key) const {
  const Json& text = Member(json_, key);
  Require(text.is_string(), kMalformed);
  return text;
}

// Takes JSON true or false alone; 0, 1 and "true" are refused.
bool Arguments::Flag(const char* key) const {
  const Json& flag = Member(json_, key);
  Require(flag.is_boolean(), kMalformed);
  return flag;
}

std::vector<int> Arguments::Ids(const char* key) const {
  std::vector<int> ids = List(key);
  Require(!ids.empty(), kMalformed);
  return ids;
}

// One element that is not a fitting int refuses the whole list. Order and duplicates are kept, so
// [7, 7] yields two entries.
std::vector<int> Arguments::List(const char* key) const {
  const Json& list = Member(json_, key);
  Require(list.is_array(), kMalformed);
  std::vector<int> ids;
  for (const Json& id : list) ids.push_back(ToInt(id));
  return ids;
}

// The result refers to the nested object inside the request's JSON, so it may outlive this
// Arguments but not that JSON.
Arguments Arguments::Object(const char* key) const {
  const Json& object = Member(json_, key);
  Require(object.is_object(), kMalformed);
  return Arguments(object);
}

std::vector<Arguments> Arguments::Objects(const char* key) const {
  const Json& list = Member(json_, key);
  Require(list.is_array(), kMalformed);
  std::vector<Arguments> objects;
  for (const Json& object : list) {
    Require(object.is_object(), kMalformed);
    // Arguments keeps a reference, and here it is to the array's own element, so it stays valid
    // after the loop has moved on.
    objects.emplace_back(object);
  }
  return objects;
}

// [{"mst_item_id": 5, "num": 2}] yields one stack {5, 2}. Types are checked here, ranges are not.
std::vector<StackItem> Arguments::Stacks(const char* key) const {
  std::vector<StackItem> stacks;
  for (const Arguments& stack : Objects(key)) {
    stacks.push_back({stack.Int("mst_item_id"), stack.Int("num")});
  }
  return stacks;
}

// The path must match exactly, including case and slashes. Callers must test for null before
// calling the result.
Handler* FindHandler(const std::string& path) {
  // Built on the first call and only read after that. The map holds one entry per path, so a path
  // listed twice would lose one of its handlers without any error.
  static const std::map<std::string, Handler*> kHandlers = {
      {"/main/get_data_user", AllData},
      {"/main/get_data_update", AllData},
      {"/main/login_bonus", LoginBonus},
      {"/player/make", PlayerMake},
      {"/player/trans", PlayerTrans},
      {"/player/rename", PlayerRename},
      {"/player/recovery_life", PlayerRecoveryLife},
      {"/player/recovery_soul", PlayerRecoverySoul},
      {"/player/change_rehave", PlayerChangeRehave},
      {"/option/friend_search", OptionFriendSearch},
      {"/option/passed_visit", OptionPassedVisit},
      {"/option/set_comment", OptionSetComment},
      {"/item/use_monster_card", ItemUseMonsterCard},
      {"/monster/meal", MonsterMeal},
      {"/monster/play", MonsterPlay},
      {"/monster/exile", MonsterExile},
      {"/monster/set_summon", MonsterSetSummon},
      {"/monster/cancel_summon", MonsterCancelSummon},
      {"/monster/set_encroachment", MonsterSetEncroachment},
      {"/monster/cancel_encroachment", MonsterCancelEncroachment},
      {"/monster/rename", MonsterRename},
      {"/monster/set_favorite", MonsterSetFavorite},
      {"/monster/cancel_favorite", MonsterCancelFavorite},
      {"/monster/add_param", MonsterAddParam},
      {"/monster/add_exp", MonsterAddExp},
      {"/monster/exploration_start", ExplorationStart},
      {"/monster/exploration_end", ExplorationEnd},
      {"/monster/fusion", MonsterFusion},
      {"/monster/heavy_injury_treatment", MonsterHeavyInjuryTreatment},
      {"/monster/minor_injury_treatment", MonsterMinorInjuryTreatment},
      {"/make/make_item_start", MakeItemStart},
      {"/make/strengthen_item_start", StrengthenItemStart},
      {"/make/disintegrate_item_start", DisintegrateItemStart},
      {"/make/make_item_end", MakeItemEnd},
      {"/quest/check", QuestCheck},
      {"/quest/accept", QuestAccept},
      {"/quest/cancel", QuestCancel},
      {"/room/change_layout", RoomChangeLayout},
      {"/room/change_name", RoomChangeName},
      {"/room/change_room_master", RoomChangeRoomMaster},
      {"/room/enhances", RoomEnhances},
      {"/room/boost", RoomBoost},
      {"/room/boost_end", RoomBoostEnd},
      {"/shop/get_data", ShopGetData},
      {"/shop/buy_zec", ShopBuyZec},
      {"/shop/buy_vel", ShopBuyVel},
      {"/shop/buy_mp", ShopBuyMp},
      {"/shop/sell_stack_item", ShopSellStackItem},
      {"/shop/sell_furniture_item", ShopSellFurnitureItem},
      {"/receipt/verify_android", ReceiptVerifyAndroid},
      {"/friend/get_list", FriendGetList},
      {"/friend/search", FriendSearch},
      {"/friend/select", FriendSelect},
      {"/friend/meal", FriendMeal},
      {"/friend/play", FriendPlay},
      {"/friend/apply", FriendApply},
      {"/friend/accept", FriendAccept},
      {"/friend/insulation", FriendInsulation},
      {"/friend/bracklist_set", FriendBracklistSet},
      {"/friend/bracklist_release", FriendBracklistRelease},
      {"/chat/get", ChatGet},
      {"/chat/write", ChatWrite},
      {"/post/get_data", PostGetData},
      {"/post/get_send_history", PostGetSendHistory},
      {"/post/get_receipt_history", PostGetReceiptHistory},
      {"/post/receipt", PostReceipt},
      {"/post/discard", PostDiscard},
      {"/post/send_stack_item", PostSendStackItem},
      {"/post/send_furniture_item", PostSendFurnitureItem},
      {"/post/send_zec", PostSendZec},
      {"/collection/monster_getdata", CollectionMonsterGetdata},
      {"/gacha/get_data", GachaGetData},
      {"/gacha/play", GachaPlay},
      {"/gacha/get_line_up", GachaGetLineUp},
      {"/gacha/box_supplementation", GachaBoxSupplementation},
      {"/diary/get_data", DiaryGetData},
  };
  const auto found = kHandlers.find(path);
  return found == kHandlers.end() ? nullptr : found->second;
}

}  // namespace sandbox
