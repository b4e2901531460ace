/*
 * Checks how the store takes in server data and keeps its derived indexes in step with it. A full
 * load fills the player's own world, a visit fills a second one that the getters reach with a last
 * argument of true, and smaller replies change records already held. Pointers fetched before a
 * change are compared afterwards, because holders of a record are meant to see its new values.
 * Furniture is held both as records and in lists of placed and free pieces, and the later tests
 * follow both through moves and deletions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "net/response/social.h"
#include "platform/input_event.h"
#include "support/test_store.h"

namespace dovra {
namespace {

using testing::ElementsAre;

struct StoreTest : testing::Test, TestStore {};

TEST_F(StoreTest, AFullLoadFillsAndCountsEverything) {
  EXPECT_EQ(store.MoneyData().zec, 1000);
  EXPECT_EQ(store.GetCommentData(ConstSetting::CommentType::OneWord)->comment, "やあ");
  EXPECT_EQ(store.GetMonsterUseCapacity(), 5);
  EXPECT_EQ(store.GetMonsterUseCount(), 2);
  EXPECT_EQ(store.MonsterEncroachmentNum(), 1);
  EXPECT_TRUE(store.CheckExplorationMonster(3));
  EXPECT_EQ(store.PostReceiptCount(), 2);
  EXPECT_EQ(store.QuestCompleteCount(), 3);

  const auto beds = store.GetFurniturePossesionData(1, 0);
  EXPECT_THAT(beds->AllList, ElementsAre(103, 100, 102));
  EXPECT_THAT(beds->PutList, ElementsAre(100));
  EXPECT_THAT(beds->FreeList, ElementsAre(103, 102));
  // Item 1 has three pieces under the second key 0 and one more, 104, under key 2, which makes 4.
  EXPECT_EQ(store.FurnituresList().Get(1).AllNum(), 4);
}

TEST_F(StoreTest, ARefreshReplacesAllButTheOptions) {
  const auto player = store.GetPlayerData();
  auto refresh = FullLoad();
  refresh.player_data->name = "ソル";
  // Only monster 1 is left, so both the monster count and the encroachment number must be worked
  // out afresh and not added to the old ones.
  refresh.monster_data->resize(1);
  refresh.item_data->furnitureItemData.resize(1);
  refresh.user_setting_data->search_flg = false;

  // The second argument says whether the options are taken from the load too. With false the
  // player's current search_flg survives, and with true, below, it is overwritten.
  ASSERT_TRUE(store.SetUserData(refresh, false));
  EXPECT_EQ(player->name, "ソル");
  EXPECT_EQ(store.GetPlayerData(), player);
  EXPECT_EQ(store.GetMonsterCount(), 1);
  EXPECT_EQ(store.MonsterEncroachmentNum(), 0);
  EXPECT_EQ(store.GetStackItemPossesionNum(1), 3);
  EXPECT_EQ(store.FurnituresList().Get(1).AllNum(), 1);
  EXPECT_TRUE(store.UserSetting().search_flg);

  ASSERT_TRUE(store.SetUserData(refresh, true));
  EXPECT_FALSE(store.UserSetting().search_flg);
}

// A refresh must copy new values into the objects already held. If it swapped in new objects, a
// pointer taken earlier would go on showing the old satiety, level and amount.
TEST_F(StoreTest, ARecordThatARefreshKeepsStaysTheSameObject) {
  const auto monster = store.GetMonsterData(1);
  const auto piece = store.GetFurnitureData(100);
  const auto stack = store.StackItemData().Get(1);
  auto refresh = FullLoad();
  refresh.monster_data->front()->satiety = 80;
  refresh.item_data->furnitureItemData[1]->level = 3;
  refresh.item_data->stackItemData[1]->num = 2;

  ASSERT_TRUE(store.SetUserData(refresh, false));
  EXPECT_EQ(store.GetMonsterData(1), monster);
  EXPECT_EQ(monster->satiety, 80);
  EXPECT_EQ(store.GetFurnitureData(100), piece);
  EXPECT_EQ(piece->level, 3);
  EXPECT_EQ(store.StackItemData().Get(1), stack);
  EXPECT_EQ(stack->num, 2);
}

TEST_F(StoreTest, AFaultyLoadChangesNothing) {
  // Each fault is either a missing section or a record that appears twice under one id. The load
  // has to refuse both.
  void (*const faults[])(response::AllDataResponse&) = {
      [](auto& res) { res.money.reset(); }, [](auto& res) { res.item_data.reset(); },
      [](auto& res) { res.user_setting_data.reset(); },
      [](auto& res) { res.room_data->push_back(res.room_data->front()); },
      [](auto& res) { res.making_data->push_back(res.making_data->front()); }};
  for (const auto spoil : faults) {
    auto res = FullLoad();
    // These two changes are valid by themselves. If the store applied any part of the load before
    // finding the fault, the name or the count of 3 monsters would give it away.
    res.player_data->name = "ソル";
    res.monster_data->clear();
    spoil(res);
    EXPECT_FALSE(store.SetUserData(res, true));
    EXPECT_EQ(store.GetPlayerData()->name, "ルナ");
    EXPECT_EQ(store.GetMonsterCount(), 3);
  }
}

TEST_F(StoreTest, AVisitReplacesOnlyTheVisitedWorld) {
  // An update alone does not open a visited world; that takes a full visit reply.
  store.UpdatePlayerData({.id = 5}, true);
  EXPECT_FALSE(store.GetPlayerData(true));

  // The first host is a copy of the test player, so rooms and pieces exist that the second, nearly
  // empty reply has to remove. The player object itself is reused, which is why the pointer held
  // since the first visit reads id 6.
  ASSERT_TRUE(store.SetUserData(ReadJson<response::FriendSelect>(kTestPlayerJson)));
  const auto host = store.GetPlayerData(true);
  ASSERT_TRUE(store.SetUserData(ReadJson<response::FriendSelect>(R"({
      "player_data": {"id": 6}, "comment_data": [], "room_data": [], "room_function_data": [],
      "monster_data": [{"user_monster_id": 9, "rank": 7, "summon": true}],
      "item_data": {"furnitureItemData": [{"id": 900, "mst_furniture_item_id": 50}]}})")));

  EXPECT_EQ(host->id, 6);
  EXPECT_EQ(store.GetMonsterCount(true), 1);
  // The one summoned monster has rank 7 and so uses 7 of the capacity.
  EXPECT_EQ(store.GetMonsterUseCapacity(true), 7);
  EXPECT_TRUE(store.GetFurnitureData(900, true));
  EXPECT_FALSE(store.GetRoomData(1, true));
  EXPECT_EQ(store.GetItemCapacity(true), 0);

  EXPECT_EQ(store.GetPlayerData()->id, 77);
  // The host's piece 900 is of item 50 as well. The player's own index must still count just one.
  EXPECT_EQ(store.GetFurniturePossesionData(50, 0)->AllNum(), 1);
}

TEST_F(StoreTest, RepliesChangeHeldRecordsInPlace) {
  const auto monster = store.GetMonsterData(1);
  // Monster 1 is known and changes in place, while 4 is unknown and is added, so 3 monsters become
  // 4.
  store.UpdateMonstersData(ReadJson<Records<trn::MonsterData>>(
      R"([{"user_monster_id": 1, "lv": 9}, {"user_monster_id": 4}])"));
  EXPECT_EQ(monster->lv, 9);
  EXPECT_EQ(store.GetMonsterCount(), 4);

  const auto function = store.GetRoomFunctionData(1);
  store.SetRoomFunctionData(
      ReadJson<Records<trn::RoomFunctionData>>(R"([{"mst_room_function_id": 1, "add_value": 8}])"));
  EXPECT_EQ(function->AllValue(), 8);

  // An id that is already held is refused, and the first room keeps its data.
  EXPECT_FALSE(store.AddNewRoomData(trn::RoomData{.id = 1, .name = "重複"}.Clone()));
  EXPECT_EQ(store.GetRoomData(1)->name, "");

  store.AccepyUpdateFriendRequestCount();
  store.AccepyUpdateFriendRequestCount();
  EXPECT_EQ(store.FriendRequestCount(), 0);
}

TEST_F(StoreTest, StacksChangeBySignedAmounts) {
  // The steps build on each other, starting from 3 of item 1. Taking 4 is refused whole instead of
  // stopping at 0, and adding INT_MAX would overflow. A change of 0 is accepted without creating a
  // stack, and item id 0 is refused.
  const struct {
    int id, change;
    bool accepted;
    int held;
  } steps[] = {{1, -4, false, 3}, {1, INT_MAX, false, 3}, {1, 2, true, 5},  {1, -5, true, 0},
               {1, -1, false, 0}, {1, 0, true, 0},        {0, 1, false, 0}, {4, 2, true, 2}};
  for (const auto& [id, change, accepted, held] : steps) {
    SCOPED_TRACE(change);
    EXPECT_EQ(store.AddStackItemData(id, change), accepted);
    EXPECT_EQ(store.GetStackItemPossesionNum(id), held);
    // A stack that reaches 0 is removed, so a stack in the map has at least one item.
    EXPECT_EQ(store.StackItemData().contains(id), held > 0);
  }
}

TEST_F(StoreTest, AGainAddsStacksAndFreePieces) {
  // Piece 101 names a room in its placement but still joins the free pieces. Piece 102 is already
  // held, so its record is updated and its id is not listed twice.
  store.AddItemData(ReadJson<trn::ItemData>(R"({"stackItemData": [{"mst_item_id": 1, "num": 2}],
      "furnitureItemData": [{"id": 101, "mst_furniture_item_id": 1, "placement": {"room_id": 1}},
                            {"id": 102, "mst_furniture_item_id": 1, "get_date": "again"}]})"));
  EXPECT_EQ(store.GetStackItemPossesionNum(1), 5);
  EXPECT_EQ(store.GetFurnitureData(102)->get_date, "again");
  EXPECT_THAT(store.GetFurniturePossesionData(1, 0)->FreeList, ElementsAre(103, 102, 101));
}

TEST_F(StoreTest, PiecesMoveBetweenPlacedAndFree) {
  const auto beds = store.GetFurniturePossesionData(1, 0);
  // The result is a piece's id, or 0 when none is free (item 50 has only a placed one) or when the
  // index has no such entry (key 7).
  EXPECT_EQ(store.GetFreeFunitureItemData(1, 0), 102);
  EXPECT_EQ(store.GetFreeFunitureItemData(50, 0), 0);
  EXPECT_EQ(store.GetFreeFunitureItemData(1, 7), 0);

  // Putting a piece twice lists it once, and removing 103, which is already free, changes nothing.
  // Piece 100 goes to the end of the free list.
  store.PutFunitureListData(*store.GetFurnitureData(102));
  store.PutFunitureListData(*store.GetFurnitureData(102));
  store.RemoveFunitureListData(*store.GetFurnitureData(100));
  store.RemoveFunitureListData(*store.GetFurnitureData(103));
  EXPECT_THAT(beds->PutList, ElementsAre(102));
  EXPECT_THAT(beds->FreeList, ElementsAre(103, 100));

  beds->PutList = {103};
  // Rebuilds the free list as AllList without PutList, in the order of AllList: 103, 100, 102
  // without 103 leaves 100, 102.
  beds->SetFreeFurnitureListData();
  EXPECT_THAT(beds->FreeList, ElementsAre(100, 102));
}

TEST_F(StoreTest, DeletedPiecesLeaveTheIndexUnlessPlaced) {
  // Piece 105 is placed, so its record goes but its id stays in the index.
  store.DeleteFurnitureItemData(105);
  EXPECT_FALSE(store.GetFurnitureData(105));
  EXPECT_THAT(store.GetFurniturePossesionData(50, 0)->AllList, ElementsAre(105));

  store.DeleteFurnitureItemData(104);
  EXPECT_FALSE(store.GetFurniturePossesionData(1, 2));

  // Piece 100 has to be taken up first, or its id would stay behind and keep item 1 in the index.
  // The unknown id 404 is ignored.
  store.RemoveFunitureListData(*store.GetFurnitureData(100));
  for (const int id : {100, 102, 103, 404}) store.DeleteFurnitureItemData(id);
  EXPECT_FALSE(store.FurnituresList().contains(1));
}

TEST_F(StoreTest, RunningActivitiesAreAnnouncedWhileTheGameIsAway) {
  using Event = platform::InputEvent::Type;
  const auto& pending = device.device.notifications().pending();

  world.Post({Event::Background});
  // The job and the exploration are announced, but the running boost is not.
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].title, "ドヴラナ!! 悪魔工房");
  EXPECT_EQ(pending[0].delay, TimeSpan::FromSeconds(3));
  EXPECT_EQ(pending[1].message, "クロが迷いの森から帰ってきました！");

  world.Post({Event::Foreground});
  EXPECT_TRUE(pending.empty());

  // Without monster 3 its return is not announced, so leaving by Quit schedules the job's notice
  // alone.
  store.DeleteMonsterData(3);
  world.Post({Event::Quit});
  EXPECT_EQ(pending.size(), 1u);
}

}  // namespace
}  // namespace dovra
