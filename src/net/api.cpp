/*
 * Maps each API value to its path on the game server. The table is indexed directly by the
 * enumerator's value, so its rows must stand in the order of the enum, without gaps. Two
 * compile-time checks guard the length and the order, which lets GetPath do without a search or a
 * runtime test.
 */
#include "net/api.h"

#include <algorithm>
#include <iterator>

namespace dovra::Protocol {
namespace {

// One row of the table. GetPath needs only the path; the enumerator is kept beside it so that the
// order can be checked and a row can be read without counting.
struct Call {
  API api;
  std::string_view path;
};

// A new call needs an enumerator and a row at the same position in both lists. A path is sent as
// it is written here, so its spelling has to match what the server expects, even where it looks
// irregular, as in "bracklist_set" or "monster_getdata". Renaming an enumerator does not change
// the path.
constexpr Call kCalls[] = {
    {API::MainCheck, "/main/check"},
    {API::MainRegister, "/main/register"},
    {API::MainLogin, "/main/login"},
    {API::MainStartup, "/main/startup"},
    {API::MainGetDataUser, "/main/get_data_user"},
    {API::MainLoginBonus, "/main/login_bonus"},
    {API::MainGetDataUpdate, "/main/get_data_update"},
    {API::GachaGetData, "/gacha/get_data"},
    {API::GachaPlay, "/gacha/play"},
    {API::GachaGetLineUp, "/gacha/get_line_up"},
    {API::GachaBoxPlay, "/gacha/box_play"},
    {API::GachaBoxSupplementation, "/gacha/box_supplementation"},
    {API::RoomChangeLayout, "/room/change_layout"},
    {API::RoomEnhances, "/room/enhances"},
    {API::RoomBoost, "/room/boost"},
    {API::RoomBoostEnd, "/room/boost_end"},
    {API::RoomChangeName, "/room/change_name"},
    {API::RoomChangeRoomMaster, "/room/change_room_master"},
    {API::PostGetData, "/post/get_data"},
    {API::PostReceipt, "/post/receipt"},
    {API::PostDiscard, "/post/discard"},
    {API::PostGetSendHistory, "/post/get_send_history"},
    {API::PostGetReceiptHistory, "/post/get_receipt_history"},
    {API::PostSendStackItem, "/post/send_stack_item"},
    {API::PostSendFurnitureItem, "/post/send_furniture_item"},
    {API::PostSendZec, "/post/send_zec"},
    {API::PlayerRecoverySoul, "/player/recovery_soul"},
    {API::PlayerRecoveryLife, "/player/recovery_life"},
    {API::PlayerRename, "/player/rename"},
    {API::PlayerChangeRehave, "/player/change_rehave"},
    {API::PlayerChangeStyle, "/player/change_style"},
    {API::PlayerMake, "/player/make"},
    {API::PlayerTrans, "/player/trans"},
    {API::ShopGetData, "/shop/get_data"},
    {API::ShopBuyZec, "/shop/buy_zec"},
    {API::ShopBuyVel, "/shop/buy_vel"},
    {API::ShopBuyMp, "/shop/buy_mp"},
    {API::ShopSellStackItem, "/shop/sell_stack_item"},
    {API::ShopSellFurnitureItem, "/shop/sell_furniture_item"},
    {API::MakeMakeItemStart, "/make/make_item_start"},
    {API::MakeStrengthenItemStart, "/make/strengthen_item_start"},
    {API::MakeDisintegrateItemStart, "/make/disintegrate_item_start"},
    {API::MakeItemEnd, "/make/make_item_end"},
    {API::DiaryGetData, "/diary/get_data"},
    {API::DiaryBattleMischief, "/diary/battle_mischief"},
    {API::DiaryBattleEncroachment, "/diary/battle_encroachment"},
    {API::DiaryBattleExploration, "/diary/battle_exploration"},
    {API::MonsterUseItem, "/monster/use_item"},
    {API::MonsterMeal, "/monster/meal"},
    {API::MonsterExplorationStart, "/monster/exploration_start"},
    {API::MonsterExplorationEnd, "/monster/exploration_end"},
    {API::MonsterPlay, "/monster/play"},
    {API::MonsterExile, "/monster/exile"},
    {API::MonsterRename, "/monster/rename"},
    {API::MonsterRevival, "/monster/revival"},
    {API::MonsterGetRevivalList, "/monster/get_revival_list"},
    {API::MonsterSetSummon, "/monster/set_summon"},
    {API::MonsterCancelSummon, "/monster/cancel_summon"},
    {API::MonsterSetEncroachment, "/monster/set_encroachment"},
    {API::MonsterCancelEncroachment, "/monster/cancel_encroachment"},
    {API::MonsterSetFavorite, "/monster/set_favorite"},
    {API::MonsterCancelFavorite, "/monster/cancel_favorite"},
    {API::MonsterAddParam, "/monster/add_param"},
    {API::MonsterAddExp, "/monster/add_exp"},
    {API::MonsterMinorInjuryTreatment, "/monster/minor_injury_treatment"},
    {API::MonsterHeavyInjuryTreatment, "/monster/heavy_injury_treatment"},
    {API::MonsterFusion, "/monster/fusion"},
    {API::FriendSelect, "/friend/select"},
    {API::FriendMischief, "/friend/mischief"},
    {API::FriendMeal, "/friend/meal"},
    {API::FriendPlay, "/friend/play"},
    {API::FriendGetList, "/friend/get_list"},
    {API::FriendInsulation, "/friend/insulation"},
    {API::FriendAccept, "/friend/accept"},
    {API::FriendApply, "/friend/apply"},
    {API::FriendSearch, "/friend/search"},
    {API::FriendBracklistSet, "/friend/bracklist_set"},
    {API::FriendBracklistRelease, "/friend/bracklist_release"},
    {API::ChatGet, "/chat/get"},
    {API::ChatWrite, "/chat/write"},
    {API::TutorialUpdate, "/tutorial/update"},
    {API::QuestCheck, "/quest/check"},
    {API::QuestAccept, "/quest/accept"},
    {API::QuestCancel, "/quest/cancel"},
    {API::OptionSetComment, "/option/set_comment"},
    {API::OptionFriendSearch, "/option/friend_search"},
    {API::OptionPassedVisit, "/option/passed_visit"},
    {API::ReceiptVerifyIphone, "/receipt/verify_iphone"},
    {API::ReceiptVerifyAndroid, "/receipt/verify_android"},
    {API::CollectionMonsterGetdata, "/collection/monster_getdata"},
    {API::CollectionMischiefGetdata, "/collection/mischief_getdata"},
    {API::CollectionTrophy_getdata, "/collection/trophy_getdata"},
    {API::CollectionEventGetdata, "/collection/event_getdata"},
    {API::ItemUseMonsterCard, "/item/use_monster_card"},
};
// The table has 94 rows, so the last enumerator must have the value 93. Adding a value to the enum
// before the last one without adding a row here stops the build. If a call is added after
// ItemUseMonsterCard, this line has to name the new last enumerator.
static_assert(std::size(kCalls) == static_cast<size_t>(API::ItemUseMonsterCard) + 1);
// Compares the rows by their enumerator, so two rows that have changed places stop the build
// instead of sending calls to each other's path. Equal neighbours count as sorted: a row copied
// for a new call must be given its own enumerator.
static_assert(std::ranges::is_sorted(kCalls, {}, &Call::api));

}  // namespace

// MainStartup, for example, has the value 3 and picks the fourth row, "/main/startup". The
// argument must be a declared enumerator, since the index is not checked. The returned view points
// at a string literal and stays valid for the whole run.
std::string_view GetPath(API api) { return kCalls[static_cast<size_t>(api)].path; }

}  // namespace dovra::Protocol
