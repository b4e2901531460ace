/*
 * Sends the game's requests with prepared replies and checks what each step does to the player's
 * store. Exchange() sends one request and tells whether its reply could be used, Sent() gives the
 * path and body that went out, and Changes() lists the differences in the store as short text.
 * Tables of rows cover accepted and unusable replies. Further tests cover the signals the store
 * sends to listeners and the reload that follows when the server has acted but its reply cannot be
 * used.
 */
#include "data/player_money.h"
#include "data/request_test.h"
#include "data/requests/collection_data_manager.h"
#include "data/requests/diary_data_manager.h"
#include "data/requests/friend_data_manager.h"
#include "data/requests/gacha_data_manager.h"
#include "data/requests/item_data_manager.h"
#include "data/requests/main_data_manager.h"
#include "data/requests/make_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/option_data_manager.h"
#include "data/requests/player_data_manager.h"
#include "data/requests/post_data_manager.h"
#include "data/requests/room_data_manager.h"
#include "data/requests/shop_data_manager.h"
#include "engine/ui/text.h"
#include "support/test_store.h"

namespace dovra {
namespace {

using ConstSetting::FriendListType;
using ConstSetting::ItemType;
using ConstSetting::MaterialType;

// Members of replies.
#define MONEY R"("money": {"zec": 5})"
// Each macro is a bare member of a JSON object, so rows join them with a comma. The numbers here
// equal those of the test player, so only the name shows up as a change.
#define PLAYER R"("player_data": {"id": 77, "name": "ソラ", "max_map": 8, "friend_num": 24})"
// The player's monster 1 is called ポチ, so a step that stores this reply shows as monster1=ポチ2.
#define MONSTER_1 \
  R"("monster_data": [{"user_monster_id": 1, "name": "ポチ2", "rank": 5, "summon": true}])"
// Monster 3 is already held and 9 is new. For steps that expect a single monster, this pair serves
// as an unusable reply.
#define TWO_MONSTERS \
  R"("monster_data": [{"user_monster_id": 3, "name": "クロ", "rank": 4, "summon": true}, {"user_monster_id": 9, "name": "シロ"}])"
// The stack is an amount to add and not a new total: the player holds 3 of item 1, so gaining 2
// gives item1=5. The furniture arrives as a new piece with the id 200.
#define GAIN \
  R"("item_data": {"stackItemData": [{"mst_item_id": 1, "num": 2}], "furnitureItemData": [{"id": 200, "mst_furniture_item_id": 50}]})"
#define JOB \
  R"("making_data": [{"id": 61, "target_recipe_id": 7, "end_date": "2024-06-11 00:00:00"}])"
#define BOOSTS \
  R"("room_function_data": [{"mst_room_function_id": 1, "add_value": 10, "add_limit_date": "2024-06-11 00:00:00"}, {"mst_room_function_id": 2, "add_value": 20, "add_limit_date": "2024-06-11 00:00:00"}])"

// Builds one ingredient of a recipe. Type and target id say what is needed, and num says how many.
// The role decides whether a step treats it as the base piece or as plain material.
std::shared_ptr<const MstRecipeMaterial> Material(MaterialType role, ItemType type, int id, int num,
                                                  int level = 0) {
  return std::make_shared<MstRecipeMaterial>(MstRecipeMaterial{.Type = role,
                                                               .target_type = type,
                                                               .mst_target_id = id,
                                                               .target_level = level,
                                                               .target_num = num});
}

class DataStepsTest : public RequestTest {
 protected:
  struct Row {
    Sender send;
    const char* sent;  // null: not looked at
    const char* reply;
    const char* changes;  // all of them
  };

  // Expects the same data state of each row. The player is loaded anew before each one, so rows do
  // not build on each other and can be reordered. The list of changes must match in full, which
  // means that a side effect a row does not name fails it.
  void ExpectRows(bool data_state, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      LoadPlayer();
      EXPECT_EQ(Exchange(row.send, row.reply), data_state) << Sent();
      EXPECT_EQ(Changes(), row.changes) << Sent();
      if (row.sent) EXPECT_EQ(Sent(), row.sent);
    }
  }
};

// "-" marks a record that is gone. The number after "used" follows the ranks of the summoned
// monsters: ranks 2 and 3 are out at first, so exiling monster 2 leaves 2, and summoning the rank
// 4 monster makes 9. Whoever removes a monster or ends its summoning must also correct on_duty. A
// rename with true costs one ticket, while one with false is free and marks the monster as named.
// Ids that the player does not hold, such as 404, are skipped when favourites are set. Using an
// item and revival store nothing from the reply.
TEST_F(DataStepsTest, Monsters) {
  // clang-format off
  ExpectRows(true, {
    {SEND(Monster, MonsterUseItem, 2, 1), R"(/monster/use_item {"mst_item_id":2,"user_monster_id":1})",
     MONSTER_1, ""},
    {SEND(Monster, MonsterMeal, 2, 1), R"(/monster/meal {"mst_item_id":2,"user_monster_id":1})",
     MONSTER_1, "item2=- monster1=ポチ2+summon"},
    {SEND(Monster, MonsterPlay, 1), R"(/monster/play {"user_monster_id":1})",
     MONSTER_1, "monster1=ポチ2+summon"},
    {SEND(Monster, MonsterExile, 2), R"(/monster/exile {"user_monster_id":2})",
     "", "monster2=- on_duty=0 used=2"},
    {SEND(Monster, MonsterRename, 3, "ミケ", false), R"(/monster/rename {"user_monster_id":3,"name":"ミケ"})",
     "", "monster3=ミケ+named"},
    {SEND(Monster, MonsterRename, 3, "ミケ", true), nullptr, "", "item540000=1 monster3=ミケ"},
    {SEND(Monster, MonsterAddParam, 1, {.user_monster_id = 8, .luck_add_point = 2}),
     R"(/monster/add_param {"user_monster_id":1,"hp_add_point":0,"strength_add_point":0,)"
     R"("vitality_add_point":0,"communication_add_point":0,"dexterity_add_point":0,)"
     R"("wariness_add_point":0,"agility_add_point":0,"mind_add_point":0,"luck_add_point":2})",
     MONSTER_1, "monster1=ポチ2+summon"},
    {SEND(Monster, MonsterAddExp, 1, {{3, 2}}),
     R"(/monster/add_exp {"user_monster_id":1,"stack_items":[{"mst_item_id":3,"num":2,"get_date":""}]})",
     MONSTER_1, "item3=- monster1=ポチ2+summon"},
    {SEND(Monster, MonsterExplorationStart, 1, 2, 4, 3),
     R"(/monster/exploration_start {"user_monster_id":1,"exploration_mode":2,"exploration_place_id":4,"mst_item_id":3})",
     R"("exploration_data": [{"user_monster_id": 1, "place_id": 4, "end_date": "2024-06-11 00:00:00"}],)" MONEY,
     "away1=4 item3=1 timer_away1=on zec=5"},
    {SEND(Monster, MonsterExplorationEnd, 1, 0, nullptr),
     R"(/monster/exploration_end {"user_monster_id":1,"mst_item_id":0})",
     GAIN "," MONSTER_1, "item1=5 monster1=ポチ2+summon piece200=50"},
    {SEND(Monster, MonsterExplorationEnd, 3, 0, nullptr), nullptr, GAIN ", \"monster_data\": []",
     "away3=- item1=5 piece200=50"},
    {SEND(Monster, MonsterSetSummon, {3}), R"(/monster/set_summon {"user_monster_id":[3]})",
     TWO_MONSTERS, "monster3=クロ+summon monster9=シロ used=9"},
    {SEND(Monster, MonsterCancelSummon, {1, 2}), R"(/monster/cancel_summon {"user_monster_id":[1,2]})",
     "", "monster1=ポチ monster2=タマ on_duty=0 used=0"},
    {SEND(Monster, MonsterSetEncroachment, {1}), R"(/monster/set_encroachment {"user_monster_id":[1]})",
     "", "monster1=ポチ+summon+duty on_duty=2"},
    {SEND(Monster, MonsterCancelEncroachment, {2}), R"(/monster/cancel_encroachment {"user_monster_id":[2]})",
     "", "monster2=タマ+summon on_duty=0"},
    {SEND(Monster, MonsterSetFavorite, {404, 3}), R"(/monster/set_favorite {"user_monster_id":[404,3]})",
     "", "monster3=クロ+favorite"},
    {SEND(Monster, MonsterMinorInjuryTreatment, {1}), R"(/monster/minor_injury_treatment {"user_monster_ids":[1]})",
     MONSTER_1 "," MONEY, "monster1=ポチ2+summon zec=5"},
    {SEND(Monster, MonsterHeavyInjuryTreatment, 1, {2, 3}),
     R"(/monster/heavy_injury_treatment {"user_monster_id":1,"donor_user_monster_ids":[2,3]})",
     MONSTER_1 "," MONEY, "monster1=ポチ2+summon monster2=- monster3=- on_duty=0 zec=5"},
    {SEND(Monster, MonsterFusion, 1, 3, 2),
     R"(/monster/fusion {"base_user_monster_id":1,"fusion_user_monster_id":3,"mst_item_id":2})",
     MONSTER_1 "," MONEY, "item2=- monster1=ポチ2+summon monster3=- used=8 zec=5"},
    {SEND(Monster, MonsterRevival, 2, 1), R"(/monster/revival {"mst_item_id":2,"user_monster_id":1})", MONSTER_1, ""},
    {SEND(Monster, MonsterGetRevivalList), "/monster/get_revival_list {}", TWO_MONSTERS, ""},
    {SEND(Item, ItemUseMonsterCard, 2), R"(/item/use_monster_card {"mst_item_id":2})",
     TWO_MONSTERS, "item2=- monster3=クロ+summon monster9=シロ"},
  });
  // clang-format on
}

// The server took a collar that the client no longer shows: its stock is out of step.
TEST_F(DataStepsTest, ARenameThatCostsACollarNeedsOneHeld) {
  // The player holds two, so this removes the stack entirely. Reading Changes() next also sets a
  // new starting point, and the last check therefore sees only what the rename did.
  store().AddStackItemData(ConstSetting::StackItemID::MonsterRename, -2);
  EXPECT_EQ(Changes(), "item540000=-");
  EXPECT_FALSE(Exchange(SEND(Monster, MonsterRename, 3, "ミケ", true)));
  EXPECT_EQ(Changes(), "");
}

TEST_F(DataStepsTest, AFavouriteIsCancelled) {
  Exchange(SEND(Monster, MonsterSetFavorite, {1, 3}));
  // Changes() is not read in between, so it compares with the loaded player. Monster 3 is back
  // where it began and does not appear.
  Exchange(SEND(Monster, MonsterCancelFavorite, {3}));
  EXPECT_EQ(Sent(), R"(/monster/cancel_favorite {"user_monster_id":[3]})");
  EXPECT_EQ(Changes(), "monster1=ポチ+summon+favorite");
}

// Most of these steps take the player's data from the reply and spend the item themselves: one of
// three of item 1 leaves item1=2. An item that is not held, such as 404, does not stop the
// recovery, and the player's data is stored without a charge. Trading in monster 2 must also
// correct on_duty and used, as exiling it does. In "options" the first digit stands for the search
// flag and the second for the visit flag, so false and true read 01.
TEST_F(DataStepsTest, ThePlayerAndTheOptions) {
  // clang-format off
  ExpectRows(true, {
    {SEND(Main, MainLoginBonus), "/main/login_bonus {}",
     PLAYER "," GAIN "," MONSTER_1, "item1=5 monster1=ポチ2+summon piece200=50 player=ソラ"},
    {SEND(Player, PlayerRecoverySoul, 1), R"(/player/recovery_soul {"mst_item_id":1})", PLAYER, "item1=2 player=ソラ"},
    {SEND(Player, PlayerRecoveryLife, 404), R"(/player/recovery_life {"mst_item_id":404})", PLAYER, "player=ソラ"},
    {SEND(Player, PlayerRename, "ソラ"), R"(/player/rename {"name":"ソラ"})", PLAYER, "item20000=1 player=ソラ"},
    {SEND(Player, PlayerChangeRehave, 3, 1), R"(/player/change_rehave {"id":3,"mst_item_id":1})",
     PLAYER, "item1=2 player=ソラ"},
    {SEND(Player, PlayerChangeStyle, 2), R"(/player/change_style {"style_id":2})", PLAYER, "player=ソラ"},
    {SEND(Player, PlayerTrans, 1, 2, 3),
     R"(/player/trans {"support_mst_item_id":1,"user_monster_id":2,"trans_mst_item_id":3})",
     PLAYER, "item1=2 monster2=- on_duty=0 player=ソラ used=2"},
    {SEND(Option, OptionSetComment, "またね", store().GetCommentData(ConstSetting::CommentType::OneWord)),
     R"(/option/set_comment {"comment_id":2,"message":"またね"})", "", "comment2=またね"},
    {SEND(Option, OptionFriendSearch, false), R"(/option/friend_search {"status":false})",
     R"("user_setting_data": {"search_flg": false, "visit_flg": true})", "options=01"},
    {SEND(Option, OptionPassedVisit, true), R"(/option/passed_visit {"status":true})",
     R"("user_setting_data": {"search_flg": true, "visit_flg": true})", "options=11"},
  });
  // clang-format on
}

// Starting a job spends the recipe item 11, the materials and, if one is given, a support item,
// and it begins a countdown for the job. Two of three of item 1 leave item1=1. Taking a piece
// apart spends its base but not the other materials. Positions are rounded to the nearest whole
// number with halves going to the even one, so 1.5, 0.5 and -2.5 are sent as 2, 0 and -2. A boost
// with an unheld item stores the new values but starts no countdown.
TEST_F(DataStepsTest, TheWorkshopAndTheRooms) {
  const auto bread = Material(MaterialType::Material, ItemType::Stack, 1, 2);
  const auto two_beds = Material(MaterialType::Material, ItemType::Furniture, 1, 2);
  // No piece can be found for this one, and then no furniture is sent or spent at all: the row
  // that pairs it with the two beds sends an empty list.
  const auto placed_chest = Material(MaterialType::Material, ItemType::Furniture, 50, 1);
  // The required level 2 picks piece 104, where the beds without a level take 103 and 102.
  const auto fine_bed = Material(MaterialType::Base, ItemType::Furniture, 1, 1, 2);
  const auto two_base_beds = Material(MaterialType::Base, ItemType::Furniture, 1, 2);
  // clang-format off
  ExpectRows(true, {
    {SEND(Make, MakeItemStart, 11, 7, {bread, two_beds}, 3),
     R"(/make/make_item_start {"mst_item_id":11,"user_furniture_ids":[103,102],"recipe_id":7,"support_mst_item_id":3})",
     JOB, "item1=1 item11=- item3=1 job61=7 piece102=- piece103=- timer_job61=on"},
    {SEND(Make, MakeItemStart, 11, 7, {two_beds, placed_chest}, 0),
     R"(/make/make_item_start {"mst_item_id":11,"user_furniture_ids":[],"recipe_id":7,"support_mst_item_id":0})",
     JOB, "item11=- job61=7 timer_job61=on"},
    {SEND(Make, MakeStrengthenItemStart, 11, 7, {two_beds, fine_bed, bread}, 0),
     R"(/make/strengthen_item_start {"base_user_furniture_id":104,"mst_item_id":11,)"
     R"("user_furniture_ids":[103,102],"recipe_id":7,"support_mst_item_id":0})",
     JOB, "item1=1 item11=- job61=7 piece102=- piece103=- piece104=- timer_job61=on"},
    {SEND(Make, MakeDisintegrateItemStart, 11, 7, {fine_bed, bread}, 0),
     R"(/make/disintegrate_item_start {"base_user_furniture_ids":[104],"mst_item_id":11,"recipe_id":7,"support_mst_item_id":0})",
     JOB, "item11=- job61=7 piece104=- timer_job61=on"},
    {SEND(Make, MakeItemEnd, 60, nullptr), R"(/make/make_item_end {"make_id":60})", GAIN, "item1=5 job60=- piece200=50"},
    {SEND(Room, RoomChangeLayout, {}, {}),
     R"(/room/change_layout {"item_data":{"stackItemData":[],"furnitureItemData":[]},"room_data":[]})",
     BOOSTS, "boost1=10 boost2=20"},
    {SEND(Room, RoomEnhances, 2, {1.5f, 0.5f, -2.5f}), R"(/room/enhances {"mst_item_id":2,"x":2,"y":0,"z":-2})",
     R"("room_data": [{"id": 2}])", "item2=- max_map=9 room2=/0"},
    {SEND(Room, RoomBoost, 3), R"(/room/boost {"mst_item_id":3})", BOOSTS, "boost1=10 boost2=20 item3=1 timer_boost1=on"},
    {SEND(Room, RoomBoost, 404), nullptr, BOOSTS, "boost1=10 boost2=20"},
    {SEND(Room, RoomBoostEnd, 7, nullptr), R"(/room/boost_end {"fid":7})",
     R"("room_function_data": [{"mst_room_function_id": 7}])", "boost7=0"},
    {SEND(Room, RoomChangeName, 1, "居間"), R"(/room/change_name {"room_id":1,"name":"居間"})", "", "room1=居間/0"},
    {SEND(Room, RoomChangeRoomMaster, 1, 2), R"(/room/change_room_master {"room_id":1,"monster_id":2})", "", "room1=/2"},
  });
  // clang-format on
  for (const auto& base : {bread, two_base_beds}) {
    // Neither list yields a usable base: the first has no base material, and the second asks for
    // two pieces where there can be one. The call must be refused before anything is sent.
    EXPECT_EQ(MakeDataManager::instance()->Send_MakeStrengthenItemStart(11, 7, {base}, 0, {}),
              CommunicationBiginStatus::Other);
  }
  EXPECT_FALSE(CommunicationManager::isConnecting());
}

// Balances are taken from the reply and not worked out: sending 995 of 1,000 shows zec=5 because
// the reply says so. Stock is reduced by the client, so selling 2 of 3 leaves item1=1. Accepting a
// friend raises the count from 24 to 25 and with it max_map to 9, while losing one gives 23 and
// leaves max_map alone. Declining only removes the application. A visited friend's data goes to
// records of its own, marked "their_", so a meal there spends the player's item but changes the
// friend's monster.
TEST_F(DataStepsTest, TheShopFriendsAndMail) {
  // clang-format off
  ExpectRows(true, {
    {SEND(Shop, ShopBuyZec, {.id = 4}, 3, ItemType::Stack), R"(/shop/buy_zec {"mst_shop_id":4,"item_type":1,"num":3})",
     MONEY "," GAIN, "item1=5 piece200=50 zec=5"},
    {SEND(Shop, ShopBuyVel, {.id = 4}, 1, ItemType::Furniture), R"(/shop/buy_vel {"mst_shop_id":4,"item_type":2,"num":1})",
     MONEY, "zec=5"},
    {SEND(Shop, ShopBuyMp, {.id = 4}, 1, ItemType::Stack), R"(/shop/buy_mp {"mst_shop_id":4,"item_type":1,"num":1})",
     MONEY, "zec=5"},
    {SEND(Shop, ShopSellStackItem, 1, 2), R"(/shop/sell_stack_item {"mst_item_id":1,"num":2})", MONEY, "item1=1 zec=5"},
    {SEND(Shop, ShopSellFurnitureItem, {102, 404}), R"(/shop/sell_furniture_item {"user_furniture_id":[102,404]})",
     MONEY, "piece102=- zec=5"},
    {SEND(Friend, FriendGetList, FriendListType::Friend), R"(/friend/get_list {"type":1})",
     R"("friend_list_data": [{"id": 5}])", "friends=1 max_map=4"},
    {SEND(Friend, FriendGetList, FriendListType::Brack), nullptr, R"("friend_list_data": [{"id": 5}])", ""},
    {SEND(Friend, FriendAccept, 5, true), R"(/friend/accept {"user_id":5,"flg":true})",
     "", "applications=0 friends=25 max_map=9"},
    {SEND(Friend, FriendAccept, 5, false), nullptr, "", "applications=0"},
    {SEND(Friend, FriendApply, 5, true), R"(/friend/apply {"user_id":5,"flg":true})", "", ""},
    {SEND(Friend, FriendSearch, 5), R"(/friend/search {"user_id":5})", "", ""},
    {SEND(Friend, FriendInsulation, 5), R"(/friend/insulation {"user_id":5})", "", "friends=23"},
    {SEND(Friend, FriendBracklistSet, 5), R"(/friend/bracklist_set {"user_id":5})", "", "friends=23"},
    {SEND(Friend, FriendBracklistRelease, 5), R"(/friend/bracklist_release {"user_id":5})", "", ""},
    {SEND(Friend, FriendSelect, 5), R"(/friend/select {"user_id":5})",
     PLAYER "," MONSTER_1 "," GAIN R"(, "comment_data": [], "room_data": [], "room_function_data": [])",
     "their_monster1=ポチ2+summon their_monster2=- their_monster3=- their_player=ソラ"},
    {SEND(Friend, FriendMeal, 2, 1), R"(/friend/meal {"mst_item_id":2,"user_monster_id":1})",
     PLAYER "," MONSTER_1 "," MONEY, "item2=- their_monster1=ポチ2+summon their_player=ソラ zec=5"},
    {SEND(Friend, FriendPlay, 1), R"(/friend/play {"user_monster_id":1})",
     PLAYER "," MONSTER_1 "," MONEY, "their_monster1=ポチ2+summon their_player=ソラ zec=5"},
    {SEND(Friend, FriendMischief, 0, 1), R"(/friend/mischief {"at_user_monster_id":0,"gu_user_monster_id":1})",
     MONEY, "zec=5"},
    {SEND(Post, PostDiscard, 8), R"(/post/discard {"post_id":8})", R"("post_data": [])", "mails=0"},
    {SEND(Post, PostGetSendHistory), "/post/get_send_history {}", R"("post_data": [])", ""},
    {SEND(Post, PostGetReceiptHistory, 1), R"(/post/get_receipt_history {"mst_post_category_id":1})", R"("post_data": [])", ""},
    {SEND(Post, PostSendStackItem, 5, "どうぞ", 1, 2),
     R"(/post/send_stack_item {"user_id":5,"mes":"どうぞ","mst_item_id":1,"item_num":2})", "", "item1=1"},
    {SEND(Post, PostSendFurnitureItem, 5, "", {104}),
     R"(/post/send_furniture_item {"user_id":5,"mes":"","user_item_id":[104]})", "", "piece104=-"},
    {SEND(Post, PostSendZec, 5, "", 995), R"(/post/send_zec {"user_id":5,"mes":"","zec":995})", MONEY, "zec=5"},
    {SEND(Gacha, GachaGetLineUp, 3), R"(/gacha/get_line_up {"mst_gacha_group_id":3})", "", ""},
    {SEND(Diary, DiaryBattleMischief, 6), R"(/diary/battle_mischief {"battle_id":6})", "", ""},
    {SEND(Diary, DiaryBattleEncroachment, 6), R"(/diary/battle_encroachment {"battle_id":6})", "", ""},
    {SEND(Diary, DiaryBattleExploration, 6), R"(/diary/battle_exploration {"battle_id":6})", "", ""},
    {SEND(Collection, CollectionMonsterGetdata), "/collection/monster_getdata {}", "", ""},
  });
  // clang-format on
}

// A step takes all of its reply or none of it, and what the request would have cost is kept too.
// The rows leave out the monster, the money or the other parts that a step depends on, or give two
// monsters where one is due. Others ask for more than is held, such as three of an item of which
// there are two, or name the unknown id 404. Lists in which the same id appears twice are refused
// as well.
TEST_F(DataStepsTest, AReplyThatLacksAPartChangesNothing) {
  // clang-format off
  ExpectRows(false, {
    {SEND(Monster, MonsterMeal, 404, 1), nullptr, MONSTER_1, ""},
    {SEND(Monster, MonsterMeal, 2, 1), nullptr, TWO_MONSTERS, ""},
    {SEND(Monster, MonsterPlay, 1), nullptr, "", ""},
    {SEND(Monster, MonsterAddExp, 1, {{3, 2}}), nullptr, TWO_MONSTERS, ""},
    {SEND(Monster, MonsterAddExp, 1, {{3, 3}}), nullptr, MONSTER_1, ""},
    {SEND(Monster, MonsterRename, 404, "ミケ", true), nullptr, "", ""},
    {SEND(Monster, MonsterSetSummon, {3}), nullptr, R"("monster_data": [])", ""},
    {SEND(Monster, MonsterHeavyInjuryTreatment, 1, {2}), nullptr, MONSTER_1, ""},
    {SEND(Monster, MonsterFusion, 1, 3, 2), nullptr, R"("monster_data": [], )" MONEY, ""},
    {SEND(Main, MainGetDataUser), nullptr, PLAYER "," MONEY, ""},
    {SEND(Player, PlayerTrans, 1, 2, 0), nullptr, "", ""},
    {SEND(Make, MakeItemStart, 11, 7, {}, 3), nullptr, "", ""},
    {SEND(Room, RoomEnhances, 2, {}), nullptr, R"("room_data": [{"id": 1}])", ""},
    // The placed pieces give the functions, which a saved layout may have changed.
    {SEND(Room, RoomChangeLayout, {}, {}), nullptr, "", ""},
    {SEND(Room, RoomChangeName, 404, "居間"), nullptr, "", ""},
    {SEND(Shop, ShopBuyZec, {}, 1, ItemType::Stack), nullptr, GAIN, ""},
    {SEND(Shop, ShopGetData), nullptr, R"("shop_data": {"limit_data": [{"mst_shop_id": 1}, {"mst_shop_id": 1}]})", ""},
    {SEND(Gacha, GachaPlay, 1, {}), nullptr, MONEY R"(, "gacha_result_data": [{"id": 1}])", ""},
    {SEND(Collection, CollectionMonsterGetdata), nullptr,
     R"("monster_collection_data": {"collection_data": [{"id": 1}, {"id": 1}]})", ""},
  });
  // clang-format on
}

// Adds a listener for each kind of record, to check which signals a step sends, how often and in
// what order.
class StoreSignalsTest : public DataStepsTest {
 protected:
  using Record = DovraDataManager::Record;

  // Listens to the store that LoadPlayer made.
  void Listen() {
    told_.clear();
    for (size_t kind = 0; kind < DovraDataManager::kRecordKinds; ++kind) {
      // The signals belong to the current store object, so listeners have to be added again after
      // each LoadPlayer().
      store().Changed(Record(kind)).Add(Bind(&listener_, [this, kind] { told_.push_back(kind); }));
    }
  }
  // The kinds that were told since the last time, in the order of the telling.
  std::string Told() {
    // Indexed by the value of Record, so the names must stay in the order of that enum.
    static constexpr const char* kNames[] = {"player",    "money",    "stacks",
                                             "furniture", "monsters", "counts"};
    std::string told;
    // Taking the list empties it, so a second call without new signals gives an empty string.
    for (const size_t kind : std::exchange(told_, {})) told += std::string(" ") + kNames[kind];
    return told.empty() ? "" : told.substr(1);
  }

  Object listener_;
  std::vector<size_t> told_;
};

// Signals come once for each kind, however many records changed: selling two pieces tells the
// furniture a single time. Their order is that of the kinds. A refused reply tells nothing, and so
// does a room's new name, which belongs to none of the kinds. Selecting a friend does tell,
// although it is the friend's records that change.
TEST_F(StoreSignalsTest, AStepTellsEachKindThatItChangedOnceWhenItIsDone) {
  const struct {
    Sender send;
    const char* reply;
    const char* told;
  } rows[] = {
      {SEND(Monster, MonsterSetSummon, {3}), TWO_MONSTERS, "monsters counts"},
      {SEND(Monster, MonsterMeal, 2, 1), MONSTER_1, "stacks monsters"},
      {SEND(Monster, MonsterMeal, 2, 1), TWO_MONSTERS, ""},
      {SEND(Monster, MonsterSetFavorite, {1, 3}), "", "monsters"},
      {SEND(Shop, ShopBuyZec, {.id = 4}, 3, ItemType::Stack), MONEY "," GAIN,
       "money stacks furniture"},
      {SEND(Shop, ShopSellFurnitureItem, {102, 103}), MONEY, "money furniture"},
      {SEND(Friend, FriendAccept, 5, true), "", "player counts"},
      {SEND(Friend, FriendSelect, 5),
       PLAYER "," MONSTER_1 "," GAIN
              R"(, "comment_data": [], "room_data": [], "room_function_data": [])",
       "player furniture monsters counts"},
      {SEND(Room, RoomChangeName, 1, "居間"), "", ""},
  };
  for (const auto& row : rows) {
    LoadPlayer();
    // Listening starts after the loading, so the signals of the loading itself are not counted.
    Listen();
    Exchange(row.send, row.reply);
    EXPECT_EQ(Told(), row.told) << Sent();
  }
}

TEST_F(StoreSignalsTest, AChangeOutsideABatchTellsAtOnce) {
  Listen();
  store().AddStackItemData(1, 1);
  EXPECT_EQ(Told(), "stacks");
  {
    // Holds the signals back until it goes out of scope. The two changes of stacks then become one
    // signal, and money comes first although the stacks were changed before it.
    const DovraDataManager::ChangeBatch batch;
    store().AddStackItemData(1, 1);
    store().SetMoneyData({.zec = 3});
    store().AddStackItemData(2, 1);
    EXPECT_EQ(Told(), "");
  }
  EXPECT_EQ(Told(), "money stacks");
  // Nothing can be taken from an item that is not held, so the call fails and must not signal.
  EXPECT_FALSE(store().AddStackItemData(404, -1));
  EXPECT_EQ(Told(), "");
}

TEST_F(StoreSignalsTest, ThePlayersMoneyFollowsTheStore) {
  const auto shown = [](const Node& node) { return node.GetInChildren<ui::Text>()->text(); };
  const Node& zec = Load(PlayerMoney(Currency::Zec), "Zec");
  const Node& points = Load(PlayerMoney(Currency::MaouPoint), "Points");
  EXPECT_EQ(shown(zec), "1,000");
  EXPECT_EQ(shown(points), "7");
  Exchange(SEND(Shop, ShopBuyMp, {.id = 4}, 1, ItemType::Stack), R"("money": {"zec": 12345})");
  EXPECT_EQ(shown(zec), "12,345");
  // The reply names no points, and the money is replaced as a whole, so the 7 points become 0
  // instead of staying.
  EXPECT_EQ(shown(points), "0");
}

TEST_F(DataStepsTest, ARefusalChangesNothingWhateverItCarries) {
  // The reply itself would be usable, as the same meal succeeds with it elsewhere, so the status
  // 400 alone decides here.
  EXPECT_FALSE(Exchange(SEND(Monster, MonsterMeal, 2, 1), MONSTER_1, 400));
  EXPECT_EQ(Changes(), "");
  // The server did nothing, so there is nothing to load again.
  WaitUntil("the queue's rest", [] { return !CommunicationManager::isConnecting(); });
  EXPECT_EQ(Sent(), R"(/monster/meal {"mst_item_id":2,"user_monster_id":1})");
}

// The server has acted on a call whose reply the client cannot use, so the client takes the
// player's world from it again.
TEST_F(DataStepsTest, AnUnusableReplyToASuccessLoadsThePlayerAgain) {
  std::string acted = kTestPlayerJson;
  // The 11 characters replaced are exactly those of the member with its value 1000. The lower
  // balance marks the reloaded player, so the test can tell when the reload has arrived.
  acted.replace(acted.find(R"("zec": 1000)"), 11, R"("zec": 400)");
  const struct {
    Sender send;
    const char* reply;
  } rows[] = {
      {SEND(Monster, MonsterMeal, 2, 1), ""},  // the meal without its monster
      {SEND(Gacha, GachaPlay, 1, {}), MONEY},  // the money without the draws
      {SEND(Gacha, GachaPlay, 1, {}), MONEY R"(, "gacha_result_data": [{"monster_data": []}])"},
      {SEND(Monster, MonsterMinorInjuryTreatment, {1}), MONSTER_1},  // cured, but at what cost
      {SEND(Monster, MonsterExplorationStart, 1, 2, 4, 3), MONEY},
      {SEND(Main, MainLoginBonus), GAIN "," MONSTER_1},
      {SEND(Post, PostReceipt), GAIN R"(, "post_data": [])"},
  };
  for (const auto& row : rows) {
    LoadPlayer();
    Answer("/main/get_data_update", acted);
    // PostReceipt takes its mails from this list and not from arguments, so it must be filled
    // before that row is sent.
    PostDataManager::instance()->SetReceiptList(8);
    EXPECT_FALSE(Exchange(row.send, row.reply));
    // Kept for the messages, because the reload replaces what Sent() returns.
    const std::string call = Sent();
    // Nothing of the unusable reply may be stored, even in the time before the reload arrives.
    EXPECT_EQ(Changes(), "") << call;
    WaitUntil("for the reload", [&] { return store().MoneyData().zec == 400; });
    EXPECT_EQ(Sent(), "/main/get_data_update {}") << call;
    // The rename tickets were only ever in the client's store, and the countdowns were not begun.
    EXPECT_EQ(Changes(),
              "item20000=- item540000=- timer_away3=on timer_boost7=on timer_job60=on zec=400")
        << call;
  }
}

// Loading again after a failed load could go on without end, and the calls of the title come
// before there is a player to load. The collection's request only reads, so the server has changed
// nothing that would need fetching.
TEST_F(DataStepsTest, AnUnusableLoadOrCallOfTheTitleIsNotFollowedByALoad) {
  const struct {
    Sender send;
    const char* reply;
    const char* path;
  } rows[] = {
      {SEND(Main, MainGetDataUpdate), MONEY, "/main/get_data_update"},
      {SEND(Main, MainGetDataUser), MONEY, "/main/get_data_user"},
      {SEND(Main, MainStartup), "", "/main/startup"},
      {SEND(Main, MainCheck), R"("base_adress_api": "file:///etc")", "/main/check"},
      {SEND(Collection, CollectionMonsterGetdata),
       R"("monster_collection_data": {"collection_data": [{"id": 1}, {"id": 1}]})",
       "/collection/monster_getdata"},
  };
  for (const auto& row : rows) {
    LoadPlayer();
    EXPECT_FALSE(Exchange(row.send, row.reply));
    WaitUntil("the queue's rest", [] { return !CommunicationManager::isConnecting(); });
    // Once the queue rests, the row's own call must still be the last one sent. Its body follows
    // the first space and is cut off, since only the path matters.
    EXPECT_EQ(Sent().substr(0, Sent().find(' ')), row.path);
  }
}

}  // namespace
}  // namespace dovra
