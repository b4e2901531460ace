#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "sandbox/game/game.h"

namespace sandbox {

// The JSON object in a request's form field. A missing or mistyped argument is refused.
class Arguments {
 public:
  explicit Arguments(const nlohmann::json& json) : json_(json) {}

  int Int(const char* key) const;
  // A number that the client keeps as a float but that must be whole, such as a cell.
  int Whole(const char* key) const;
  std::string Text(const char* key) const;
  bool Flag(const char* key) const;
  // At least one.
  std::vector<int> Ids(const char* key) const;
  // Perhaps none.
  std::vector<int> List(const char* key) const;
  Arguments Object(const char* key) const;
  // Perhaps none.
  std::vector<Arguments> Objects(const char* key) const;
  // Records of mst_item_id and num.
  std::vector<StackItem> Stacks(const char* key) const;

 private:
  const nlohmann::json& json_;
};

// A call of a logged-in player.
struct Call {
  Game game;
  Arguments arguments;
  // Whether a chance, given in ten-thousandths, comes true.
  std::function<bool(int)> roll;
  const StoreTrust& trust;
  OrderLedger& ledger;
};

// Returns the reply without its envelope.
using Handler = nlohmann::json(const Call& call);

// Null for a call that the sandbox does not offer.
Handler* FindHandler(const std::string& path);

// --- player_calls.cpp
Handler AllData, LoginBonus, PlayerMake, PlayerTrans;
// --- player_status_calls.cpp
Handler PlayerRename, PlayerRecoveryLife, PlayerRecoverySoul, PlayerChangeRehave;
// --- option_calls.cpp
Handler OptionFriendSearch, OptionPassedVisit, OptionSetComment;
// --- monster_calls.cpp
Handler MonsterMeal, MonsterPlay, MonsterExile, ItemUseMonsterCard;
Handler MonsterSetSummon, MonsterCancelSummon, MonsterSetEncroachment, MonsterCancelEncroachment;
// --- activity_calls.cpp
Handler ExplorationStart, ExplorationEnd, MakeItemStart, StrengthenItemStart, DisintegrateItemStart;
Handler MakeItemEnd;
// --- growth_calls.cpp
Handler MonsterRename, MonsterSetFavorite, MonsterCancelFavorite, MonsterAddParam, MonsterAddExp;
// --- fusion_calls.cpp
Handler MonsterFusion, MonsterHeavyInjuryTreatment, MonsterMinorInjuryTreatment;
// --- quest_calls.cpp
Handler QuestCheck, QuestAccept, QuestCancel;
// --- room_calls.cpp
Handler RoomChangeLayout, RoomEnhances, RoomBoost, RoomBoostEnd, RoomChangeName;
Handler RoomChangeRoomMaster;
// --- shop_calls.cpp
Handler ShopGetData, ShopBuyZec, ShopBuyVel, ShopBuyMp, ShopSellStackItem, ShopSellFurnitureItem;
// --- friend_calls.cpp
// The call's game once what the other players do has been brought up to now, as every call
// among players does first.
Game Social(const Call& call);
Handler FriendGetList, FriendSearch, FriendSelect, FriendMeal, FriendPlay, FriendApply;
Handler FriendAccept, FriendInsulation, FriendBracklistSet, FriendBracklistRelease;
Handler ChatGet, ChatWrite;
// --- post_calls.cpp
Handler PostGetData, PostGetSendHistory, PostGetReceiptHistory, PostReceipt, PostDiscard;
Handler PostSendStackItem, PostSendFurnitureItem, PostSendZec;
// --- collection_calls.cpp
Handler CollectionMonsterGetdata;
// --- gacha_calls.cpp
Handler GachaGetData, GachaPlay, GachaGetLineUp, GachaBoxSupplementation;
// --- diary_calls.cpp
Handler DiaryGetData;
// --- receipt_calls.cpp
Handler ReceiptVerifyAndroid;

}  // namespace sandbox
