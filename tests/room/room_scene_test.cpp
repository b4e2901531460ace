/*
 * Describes a house in house_, enters it through FakeHome and checks what the room then shows.
 * Enter hands house_ to the store and reloads the main scene, whose start calls ResetView. That
 * call spreads a build over several frames, so a test either steps through them or runs until the
 * build has ended. Records stay shared between house_ and the store, so a test can change a
 * running house through a reference it kept. Ids follow the order of adding: Piece(10) is the
 * tenth Put.
 */
#include "net/response/social.h"
#include "room/clip_event_utility.h"
#include "room/room_test.h"

namespace dovra {
namespace {

class RoomSceneTest : public RoomTest {
 protected:
  bool Drawn(const char* part) { return room().node().Find(part)->Get<Animator>()->is_bound(); }
};

TEST_F(RoomSceneTest, BuildsFivePiecesThenOneMonsterAFrame) {
  for (int i = 0; i < 12; ++i) Put(kCandle, i % 9, i / 9);
  AddMonster();
  AddMonster();
  Enter();
  const size_t nodes = room().iso_world().node().children().size();

  room().ResetView();
  std::vector<std::pair<int, int>> shown;
  // The step runs after the body, so the first pair is what ResetView itself has placed before a
  // frame passes. Twelve candles come as 5, 5 and 2; the first monster shares the frame of the
  // last pieces and the second comes a frame later.
  for (int frame = 0; frame < 4; ++frame, Step()) {
    shown.emplace_back(room().furnitureObjects().size(), room().monsterObjects().size());
  }
  EXPECT_EQ(shown, (decltype(shown){{5, 0}, {10, 0}, {12, 1}, {12, 2}}));
  EXPECT_EQ(room().iso_world().node().children().size(), nodes) << "the objects are reused";
}

TEST_F(RoomSceneTest, ANewBuildCancelsTheRunningOne) {
  for (int i = 0; i < 9; ++i) Put(kCandle, i, 0);
  AddRoom({1, 0, 0}).user_monster_id = AddMonster().user_monster_id;
  Put(kBed, 0, 0, 0, 2);
  Enter();

  room().ResetView();
  // Room 1 is still building here. The second call for room 2 restarts a build already under way,
  // and the unknown id 77 changes nothing. Leftovers of a cancelled build would show as candles,
  // or as a second bed or monster.
  room().ChangeRoom(2);
  room().ChangeRoom(2);
  room().ChangeRoom(77);
  Run(1);
  EXPECT_EQ(rooms().CurrentRoomID(), 2);
  EXPECT_THAT(room().furnitureObjects(), ElementsAre(Piece(10)));
  EXPECT_EQ(room().monsterObjects().size(), 1);
  EXPECT_EQ(rooms().GetRoomNodeInvasion(1), 9) << "the grids of the whole house are marked";
}

TEST_F(RoomSceneTest, AMonsterSummonedDuringABuildAppearsOnceAndOffTheFurniture) {
  // The lambda names the free cells, so 80 of the 81 get a cauldron. At five pieces a frame that
  // takes 16 frames, which leaves the call to AddMonster well inside the build.
  FillFloor([](int x, int y) { return x == 4 && y == 4; });
  AddMonster().summon = false;
  Enter();

  room().ResetView();
  EXPECT_TRUE(room().AddMonster(store_->GetMonsterData(1)));
  Run(2);
  ASSERT_EQ(room().monsterObjects().size(), 1);
  EXPECT_EQ(Monster(1).position(), (Vec3{4, 4, 0}));
}

TEST_F(RoomSceneTest, AHouseWithoutAFirstRoomSaysSoAndLiftsTheCover) {
  AddMonster();
  // The room keeps its id 1 but leaves the origin, and that alone brings the dialog: the first
  // room is found by its position.
  house_.room_data->front()->position = {1, 0, 0};
  Enter();
  Wait("部屋データがNull");
  AnswerDialog();
  Tap("500,300");

  house_.room_data->clear();
  Enter();
  Wait("部屋データがNull");
}

TEST_F(RoomSceneTest, ChoosesBackdropFloorAndWallByItem) {
  Enter();
  EXPECT_FALSE(Drawn("baseBG"));
  EXPECT_TRUE(Drawn("baseFloor"));
  EXPECT_TRUE(Drawn("baseWall"));

  rooms().SetRoomBackGround(1800200);
  rooms().SetRoomFloor(2000200);
  rooms().SetRoomWall(-1);
  room().ResetView();
  Run(1);
  EXPECT_TRUE(Drawn("baseBG") && bundles_->GetRoomBGAsset(2));
  EXPECT_TRUE(Drawn("baseFloor") && bundles_->GetFloorAsset(2));
  EXPECT_FALSE(Drawn("baseWall"));

  rooms().SetRoomWall(2000200);  // no wall item: the default
  room().ResetView();
  Run(1);
  EXPECT_TRUE(Drawn("baseWall"));
  EXPECT_FALSE(bundles_->GetWallAsset(2));
}

TEST_F(RoomSceneTest, BadRecordsAreSkippedAndNeverSaved) {
  Put(99999, 1, 1);
  // Neither the huge x, the negative y nor direction 17 may block a cell or be written back as a
  // corrected piece: Blocked lists just 3,3 and the pending update stays empty.
  Put(kBench, 1e30f, -4, 17);
  Put(kCandle, 2, 2, 0, /*room_id=*/55);
  Put(kCandle, 3, 3);
  AddMonster(/*species_id=*/999);
  AddMonster();
  Enter();
  EXPECT_TRUE(Logged("マスタのない家具表示データを生成しました。 ID : 99999"));
  EXPECT_THAT(Blocked(), ElementsAre("3,3"));
  EXPECT_THAT(room().monsterObjects(), ElementsAre(room().FindMonsterObject(2)));
  EXPECT_THAT(furniture().GetUpdateFurnituresData().pieces, IsEmpty());
  Tap("@furniture40001");
}

TEST_F(RoomSceneTest, PostBoxAndBreakerMoveOnlyWhileTheirConditionHolds) {
  AddRoom({1, 0, 0});
  Put(kPost, 0, 0);
  Put(kBreaker, 5, 5);
  Put(kPost, 0, 0, 0, 2);
  house_.post_receipt_count = 1;
  Enter();
  EXPECT_EQ(Clip(*Piece(1)), "active");
  EXPECT_EQ(Clip(*Piece(2)), "normal");

  house_.room_function_data->push_back(std::make_shared<trn::RoomFunctionData>());
  // A reference into the shared record: setting add_value to 0 later reaches the room without
  // another Enter.
  trn::RoomFunctionData& boost = *house_.room_function_data->back();
  boost.mst_room_function_id = ConstSetting::RoomFunction::BoostCapacity;
  boost.add_value = 5;
  Enter();
  EXPECT_EQ(Clip(*Piece(2)), "active");

  boost.add_value = 0;
  GlobalData::SetPostNotification(false);
  Step();
  EXPECT_EQ(Clip(*Piece(1)), "normal");
  EXPECT_EQ(Clip(*Piece(2)), "normal");

  GlobalData::SetPostNotification(true);
  room().ChangeRoom(2);
  Run(1);
  EXPECT_EQ(Clip(*Piece(3)), "active");
  store_->UpdatePostReceiptCount(0);
  Step();
  EXPECT_EQ(Clip(*Piece(3)), "normal");
}

TEST_F(RoomSceneTest, FrameEventsReachTheirHandlerUntilTheRoomPartIsShownAnew) {
  Enter();
  Node& floor = *room().node().Find("baseFloor");
  int heard = 0;
  ClipEventUtility::SetDispatchEvent(floor, Unowned([&](const auto&, Animator&) { ++heard; }));
  Animator& clip = *floor.Get<Animator>();
  clip.on_frame_event.Fire({"step"}, clip);
  // Showing the room anew unhooks the handler although the same Animator is fired again, so heard
  // stays at 1.
  room().ResetView();
  Run(1);
  clip.on_frame_event.Fire({"step"}, clip);
  EXPECT_EQ(heard, 1);
}

TEST_F(RoomSceneTest, AVisitShowsTheOtherPlayersHouse) {
  Put(kChest, 4, 4);
  AddMonster(2);
  response::FriendSelect visited;
  visited.player_data = house_.player_data;
  visited.comment_data = house_.comment_data;
  visited.room_data = house_.room_data;
  visited.room_function_data = house_.room_function_data;
  // The exchange moves the contents out and leaves the player's own house empty, so a piece or
  // monster seen later must come from the visited one.
  visited.item_data = std::exchange(*house_.item_data, {});
  visited.monster_data = std::exchange(*house_.monster_data, {});
  ASSERT_TRUE(store_->SetUserData(visited));

  Enter();
  EXPECT_THAT(room().furnitureObjects(), IsEmpty());
  for (const auto mode : {RoomScene::DataMode::Friend, RoomScene::DataMode::Other}) {
    RoomScene::PlayerMode = RoomScene::DataMode::Player;
    Enter();
    // Only a new load of the room shows another house.
    RoomScene::PlayerMode = mode;
    room().ChangeRoom(1);
    Run(1);
    EXPECT_THAT(room().furnitureObjects(), IsEmpty());
    Enter();
    EXPECT_EQ(Monster(1).MonsterViewData()->UserMonsterData()->species_id, 2);
    Piece(1)->OnClick_RoomObject();  // would throw if it asked for the picker, which is not loaded
    EXPECT_EQ(Clip(*Piece(1)), "normal");
  }
}

TEST_F(RoomSceneTest, RoomItemsAreSavedOrUndoneWithTheirUseCounts) {
  trn::RoomData& record = *house_.room_data->front();
  // The reference stays valid when AddRoom grows the list, because the records are held by
  // pointer. Both rooms now use item 3, which gives the count of 2 that the undo has to restore.
  record.wall_mst_item_id = AddRoom({0, 0, 1}).wall_mst_item_id = 3;
  Enter();
  EXPECT_EQ(rooms().GetRoomData(0, 0, 1), rooms().GetRoomData(2));

  rooms().SetRoomWall(12);
  EXPECT_EQ(rooms().GetRoomUseItemNum(3), 1);
  EXPECT_EQ(rooms().GetRoomUseItemNum(12), 1);
  rooms().RemoveUpdateRoomData();
  EXPECT_EQ(rooms().GetRoomUseItemNum(3), 2);
  EXPECT_EQ(rooms().GetRoomUseItemNum(12), 0);
  EXPECT_THAT(rooms().GetUpdateRoomData(), IsEmpty());

  // The change waits in a pending copy: the record still says 3 until UpdateRooms writes 12 into
  // it.
  rooms().SetRoomWall(12);
  ASSERT_EQ(rooms().GetUpdateRoomData().size(), 1);
  EXPECT_EQ(rooms().GetUpdateRoomData().front()->wall_mst_item_id, 12);
  EXPECT_EQ(record.wall_mst_item_id, 3);
  rooms().UpdateRooms();
  EXPECT_EQ(record.wall_mst_item_id, 12);
}

TEST_F(RoomSceneTest, AFreshRoomIsANineByNineFloorWalledOnEveryLayer) {
  AddRoom({1, 0, 0});
  Enter();
  EXPECT_EQ(rooms().GetRoomNodeInvasion(2), 0);
  struct Cell {
    int x, y, z;
    bool blocked;
  };
  // moveCheck is true for a blocked cell. The floor runs from 0 to 8 both ways, 9 and 10 are the
  // border, and 11 is outside the grid. The border does not count as invasion, which is 0 for this
  // room.
  for (const Cell cell : {Cell{0, 0, 0, false},
                          {8, 8, 0, false},
                          {0, 0, 2, false},
                          {8, 0, 1, false},
                          {9, 0, 0, true},
                          {0, 10, 1, true},
                          {10, 10, 2, true},
                          {3, 9, 2, true}}) {
    const RoomNode* node = rooms().GetPosNode(cell.x, cell.y, cell.z, 2);
    ASSERT_TRUE(node);
    EXPECT_EQ(std::tuple(node->x, node->y, node->z), std::tuple(cell.x, cell.y, cell.z));
    EXPECT_EQ(node->moveCheck(), cell.blocked) << cell.x << "," << cell.y << "," << cell.z;
  }
  EXPECT_FALSE(rooms().GetPosNode(11, 0, 0, 2));
  EXPECT_FALSE(rooms().GetPosNode(0, 0, 3, 2));
  EXPECT_FALSE(rooms().GetPosNode(0, 0, 0, 77));
}

TEST_F(RoomSceneTest, TheEditorShowsTheRoomWithoutMonstersAndBothScreensReportReadiness) {
  Put(kBed, 0, 0);
  AddMonster();
  Enter();
  ASSERT_EQ(room().monsterObjects().size(), 1);

  room().ChangeMode(true);
  EXPECT_FALSE(room().isView());
  room().ResetView();
  Run(1);
  EXPECT_TRUE(room().isView());
  EXPECT_THAT(room().monsterObjects(), IsEmpty());
  EXPECT_EQ(room().furnitureObjects().size(), 1);
  EXPECT_EQ(MonsterManager::instance()->GetMonsterStayRoomID(1), 1) << "it stays in the house";

  room().ChangeMode(false);
  room().ResetView();
  Run(1);
  EXPECT_TRUE(room().isView());
  EXPECT_EQ(room().monsterObjects().size(), 1);
}

TEST_F(RoomSceneTest, SeventyBlockedCellsAreTheLimit) {
  // Nine cells of the row y = 0 and two of y = 1 are free, so 81 - 11 = 70 are blocked. One more,
  // set by hand, makes 71, and the check then returns the room.
  FillFloor([](int x, int y) { return y == 0 || (y == 1 && x < 2); });
  Enter();
  EXPECT_EQ(rooms().GetRoomNodeInvasion(1), 70);
  EXPECT_EQ(rooms().CheckRoomLimitCount(), nullptr);
  rooms().GetPosNode(0, 0, 0)->invasion = true;
  EXPECT_EQ(rooms().CheckRoomLimitCount(), rooms().GetRoomData(1));
}

}  // namespace
}  // namespace dovra
