/*
 * Runs the room's layout mode through its touch input, from picking a piece up to saving or
 * cancelling the layout. The tests set up furniture and rooms first, then call Edit, which enters
 * the room and connects two fakes standing for the ring menu and the grid marker. Carry and
 * TakeOut move a piece and leave it in hand with the ring open, and Finish closes that edit.
 * Results are read from the cells that block the floor, from the fakes, and from the furniture
 * manager, which holds the changes until they are written to the store or dropped.
 */
#include "room/room_test.h"

namespace dovra {
namespace {

using Event = platform::InputEvent::Type;
using Required = FurnitureManager::CheckRequiredFurniture;
using Type = FurnitureViewData::DirectionType;

// Keeps what the touch handling last asked of the screen. A non-null ring means the menu is open,
// and for which piece.
struct FakeEditor : RoomEditScreen {
  bool RemoveModeFlg() const override { return remove_mode; }
  void EditEndFurniture() override { ++removals; }
  void OpenRingMenu(Ref<FurnitureObject> piece) override { ring = piece; }
  void CloseRingMenu() override { ring = nullptr; }
  void SetRingMenuPos(Vec2 canvas_point, bool) override { ring_at = canvas_point; }

  bool remove_mode = false;
  int removals = 0;
  Ref<FurnitureObject> ring;
  Vec2 ring_at;
};

struct FakeMarker : RoomEditMarker {
  // SetEdit is the one place here that turns the node on, and RemoveEdit leaves it alone, so a
  // marker found inactive was turned off by the room's own code.
  void SetEdit(Ref<FurnitureObject>) override { node().SetActive(true); }
  void RemoveEdit() override {}
  void SetPos(Vec3 grid_point, bool) override { at = grid_point; }

  Vec3 at;
};

class EditingTest : public RoomTest {
 protected:
  // Furniture, stock and further rooms are added before this call. The fakes are connected before
  // the rebuild, so that the view is built with them in place.
  void Edit() {
    Enter();
    room().ChangeMode(true);
    room().touch().SetLayoutScene(editor_, marker_);
    Rebuild();
  }
  // The reset is followed by a second of frames before anything is looked up in the new view.
  void Rebuild() {
    room().ResetView();
    Run(1);
  }
  void GoTo(int room_id) {
    room().ChangeRoom(room_id);
    Run(1);
  }

  void Point(Event event, Vec3 grid_point) {
    Send({event, room().iso_world().CanvasPointOf(grid_point)});
  }
  // Holds the floor point until the piece there is picked up, and lets go at the other.
  void Carry(Vec3 from, Vec3 to) {
    // The press lasts 0.4 seconds before the pointer moves, which is long enough to pick a piece
    // up. On empty floor nothing is picked up and no ring opens.
    Point(Event::PointerDown, from);
    Run(0.4f);
    Point(Event::PointerMove, to);
    Point(Event::PointerUp, to);
  }
  // A new piece is in hand from the start, so down and up follow each other with no hold between
  // them. A failed ASSERT leaves only this helper, not the test.
  void TakeOut(int mst_id, Vec3 to) {
    ASSERT_TRUE(room().AddFurniture(furniture().GeyEditFurnitureData(mst_id, 0)));
    room().touch().StartEditPutFurniture(room().AddFoObject());
    Point(Event::PointerDown, to);
    Point(Event::PointerUp, to);
  }
  // The ring's OK or cancel.
  void Finish(bool cancel = false) {
    // Needs an open ring, as the piece is taken from it and used unchecked. Emptying the field
    // first means that a ring seen later was opened by a later edit.
    std::exchange(editor_->ring, nullptr)->EditEnd(cancel);
    room().touch().EndEditFurniture();
  }
  bool IsRed(int id) { return Piece(id)->node().GetInChildren<Animator>()->color() != kWhite; }
  int FreeNum(int mst_id) { return store_->GetFurniturePossesionData(mst_id, 0)->FreeNum(); }
  // Lists the active child drawings by name, with a minus before those mirrored by a negative x
  // scale.
  static std::vector<std::string> ShownDrawings(const FurnitureObject& piece) {
    std::vector<std::string> shown;
    for (const auto& part : piece.node().children()) {
      if (!part->active() || !part->Find<Animator>()) continue;
      shown.push_back((part->scale().x < 0 ? "-" : "") + part->name());
    }
    return shown;
  }

  Ref<FakeEditor> editor_ = Spawn<FakeEditor>();
  Ref<FakeMarker> marker_ = Spawn<FakeMarker>();
};

TEST(FurnitureUtilityTest, PartsTurnOrMirrorWithThePiece) {
  const MstFurnitureShapeData part{.position = {1, 0, 1}, .size = {1, 2, 1}};
  const auto offsets = [&](Type type) {
    std::vector<Vec3> all;
    // Direction 4 is included to show that a full turn comes back to the offset of direction 0.
    for (int d = 0; d <= 4; ++d) {
      const Vec3 whole = FurnitureUtility::GetDirectionSize(d, {4, 3, 2});
      all.push_back(FurnitureUtility::GetDirectionPos(d, part, whole, type));
    }
    return all;
  };
  using Offsets = std::vector<Vec3>;
  // Facing 2, a Full part is turned with its size taken off: x is 4 - 1 - 1 = 2 and y is 3 - 0 - 2
  // = 1. A Normal part there has x = 4 - 1 = 3 and keeps y at 0.
  EXPECT_EQ(offsets(Type::Full), (Offsets{{1, 0, 1}, {1, 1, 1}, {2, 1, 1}, {0, 2, 1}, {1, 0, 1}}));
  EXPECT_EQ(offsets(Type::Normal),
            (Offsets{{1, 0, 1}, {0, 3, 1}, {3, 0, 1}, {0, 1, 1}, {1, 0, 1}}));
}

TEST_F(EditingTest, TurningGoesThroughTheDrawingsThatAPieceHas) {
  Put(kBed, 0, 0);
  Put(kSofa, 4, 0);
  Put(kBench, 4, 4);
  Put(kWindow, 8, 0);
  Edit();
  const auto turns = [&](int id) {
    FurnitureObject& piece = *Piece(id);
    std::vector<std::string> seen;
    // The body must run before the test, since each piece starts at direction 0. The window has
    // one drawing and is back at 0 after a single turn.
    do {
      seen.push_back(ShownDrawings(piece).back());
      piece.SetDirection(piece.ViewData()->TurnedDirection(piece.Direction()), false);
    } while (piece.Direction() != 0);
    return seen;
  };
  EXPECT_THAT(turns(1), ElementsAre("F4_0_0", "-F4_0_0"));
  EXPECT_THAT(turns(2), ElementsAre("F8_0_0", "F8_0_1", "-F8_0_1", "-F8_0_0"));
  EXPECT_THAT(turns(3), ElementsAre("F17_1_0", "F17_1_1", "F17_1_2", "F17_1_3"));
  EXPECT_THAT(turns(4), ElementsAre("F13_0_0"));

  // With the bed and sofa gone the bench is what blocks the floor, as a window takes no floor
  // cells. It fills three cells of a two by two square: facing 0 leaves 4,4 free, and facing 1
  // leaves 5,4 free.
  for (const int id : {1, 2}) room().EditRemoveFurniture(Piece(id));
  EXPECT_THAT(Blocked(), ElementsAre("4,5", "5,4", "5,5"));
  Piece(3)->EditStart();
  Piece(3)->SetDirection(1, false);
  Piece(3)->EditEnd(false);
  EXPECT_THAT(Blocked(), ElementsAre("4,4", "4,5", "5,5"));
}

TEST_F(EditingTest, WhatCollidesWithWhat) {
  Put(kTable, 1, 1);
  Put(kRug, 0, 0);
  Put(kWindow, 8, 0);
  for (const int kind : {kSofa, kRug, kWindow}) Store(kind);
  Edit();
  // Facing 0 the sofa runs along y, and facing 3 along x, so from 0,1 it reaches the table at 1,1
  // and from 8,0 it leaves the floor. Rugs collide with rugs but not with what stands on them, and
  // a sofa fits below a window. A window two cells long at 8,0 collides with one at 8,1 but not at
  // 8,2. Direction -1 stands for the direction the piece has now.
  const struct {
    int kind, x, y, d;
    bool collides;
  } cases[] = {
      {kSofa, 0, 0, 0, false},   {kSofa, 0, 1, 3, true},     {kSofa, 8, 0, 0, false},
      {kSofa, 8, 0, 3, true},    {kSofa, 0, 8, 0, true},     {kSofa, -1, 5, 0, true},
      {kRug, 3, 3, 0, true},     {kRug, 4, 0, 0, false},     {kWindow, 8, 1, 0, true},
      {kWindow, 8, 2, 0, false}, {kWindow, 8, 8, 0, true},   {kWindow, 2, 8, 3, false},
      {kSofa, 8, 0, -1, false},  {kWindow, 8, 2, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(furniture().GeyEditFurnitureData(c.kind, 0)->CollisionDetection(c.x, c.y, c.d),
              c.collides)
        << c.kind << " at " << c.x << "," << c.y << " facing " << c.d;
  }
  EXPECT_FALSE(Piece(1)->ViewData()->CollisionDetection(1, 1, 0)) << "where it stands";
  EXPECT_TRUE(Piece(1)->ViewData()->CollisionDetection(1, 1, -1))
      << "its current direction, tested against its own cells";
  // The only table is already placed, so there is none to take out.
  EXPECT_EQ(furniture().GeyEditFurnitureData(kTable, 0), nullptr);
}

TEST_F(EditingTest, ALongPressCarriesAPieceWhichGoesBackWhenItCollides) {
  Put(kCandle, 1, 1);
  Put(kCauldron, 6, 1);
  AddMonster();
  Edit();
  EXPECT_THAT(room().monsterObjects(), IsEmpty());
  Carry({1.2f, 6.2f, 0}, {2, 2, 0});
  EXPECT_FALSE(editor_->ring);

  // The drop at 6.2,1.2 snaps to cell 6,1, where the cauldron stands. The candle turns red there,
  // and OK sends it back to 1,1.
  Carry({1.2f, 1.2f, 0}, {6.2f, 1.2f, 0});
  EXPECT_TRUE(IsRed(1));
  EXPECT_EQ(marker_->at, (Vec3{6, 1, 0}));
  EXPECT_EQ(editor_->ring_at, room().iso_world().CanvasPointOf({6, 1, 0}));
  Finish();
  EXPECT_FALSE(IsRed(1));
  EXPECT_THAT(Blocked(), ElementsAre("1,1", "6,1"));
  // A piece that went back to where it was saved does not count as a change.
  EXPECT_THAT(furniture().GetUpdateFurnituresData().pieces, IsEmpty());

  // A tap opens the ring, and a press then carries at once. Other pieces wait their turn.
  Tap("@furniture40001");
  Tap("@furniture40010");
  EXPECT_EQ(editor_->ring, Piece(1));
  // At 0.1 seconds this is shorter than a long press, but the candle is already being edited. The
  // target y of 10 is off the floor and ends in the last row, 8.
  Drag(At({1.2f, 1.2f, 0}), At({3.4f, 10, 0}), 0.1f);
  Finish();
  EXPECT_THAT(Blocked(), ElementsAre("3,8", "6,1"));
}

TEST_F(EditingTest, ADragEndsWhenItIsReleasedOverTheUi) {
  Put(kCandle, 1, 1);
  Edit();
  Load(Widget().Size(100, 100).At(kCenter).Blocking(), "Panel");
  Carry({1.2f, 1.2f, 0}, {5.5f, 5.5f, 0});
  EXPECT_EQ(editor_->ring, Piece(1));
  EXPECT_FALSE(marker_->node().active());
  // Were the drag still going on, this move would carry the candle off 1,1.
  Point(Event::PointerMove, {7, 0, 0});
  EXPECT_EQ(Piece(1)->position(), (Vec3{1, 1, 0}));

  room().touch().SetMainScene(world_.Find<FakeHome>());
  EXPECT_FALSE(marker_);
}

TEST_F(EditingTest, ANewPieceSnapsToItsWallAndIsSavedWithTheRemovals) {
  AddRoom({1, 0, 0});
  Put(kBreaker, 0, 0);
  Put(kPost, 4, 0);
  Put(kChest, 0, 4);
  Put(kBed, 0, 0, 0, 2);
  Store(kWindow);
  Store(kCandle);
  Edit();
  EXPECT_EQ(furniture().GetUpdateFurnituresData().check, Required::OK);

  TakeOut(kCandle, {0, 0, 0});
  // A new piece has no earlier place to go back to, so a collision returns it to the stock and
  // leaves no object behind.
  Finish();  // it collides
  EXPECT_EQ(FreeNum(kCandle), 1);
  EXPECT_FALSE(room().AddFoObject() || Piece(6));
  // Pointed at open floor, the window goes to the wall at y = 8 and turns to face it, ending at
  // 3,8 facing 3.
  TakeOut(kWindow, {2.6f, 3, 0});
  Finish();
  editor_->remove_mode = true;
  // In remove mode a hold leaves the piece where it is, and only the tap puts it away.
  Hold("@furniture40003", 0.5f);
  EXPECT_TRUE(Piece(2));
  Tap("@furniture40003");
  Tap("@furniture40005");
  EXPECT_EQ(editor_->removals, 2);

  // Asking for the changes writes nothing: the window is still in room 0, which means put away,
  // until UpdateFurnituresData below.
  const FurnitureManager::LayoutChanges changes = furniture().GetUpdateFurnituresData();
  EXPECT_EQ(changes.check, Required::NoPost);
  std::vector<std::string> sent;
  for (const auto& piece : changes.pieces) {
    const auto& [room_id, at, direction] = piece->placement;
    sent.push_back(
        fmt::format("{}: room {} at {},{} facing {}", piece->id, room_id, at.x, at.y, direction));
  }
  EXPECT_THAT(sent, ElementsAre("2: room 0 at 0,0 facing 0", "3: room 0 at 0,0 facing 0",
                                "5: room 1 at 3,8 facing 3"));
  EXPECT_EQ(store_->GetFurnitureData(5)->placement.room_id, 0);

  furniture().UpdateFurnituresData();
  furniture().RemoveViewFurnitures();
  EXPECT_EQ(store_->GetFurnitureData(5)->placement.room_id, 1);
  EXPECT_EQ(furniture().GetFurnituresNum(1), 2);
  EXPECT_THAT(furniture().GetUpdateFurnituresData().pieces, IsEmpty());
}

TEST_F(EditingTest, ACancelBringsEveryPieceBackToItsOwnRoom) {
  AddRoom({1, 0, 0});
  Put(kCandle, 2, 2);
  Store(kCauldron);
  Edit();
  // This frees the candle of room 1, so that it can be placed in room 2 within the same unsaved
  // edit.
  room().EditRemoveFurnitures();
  GoTo(2);
  TakeOut(kCandle, {5, 5, 0});
  Finish();
  TakeOut(kCauldron, {0, 0, 0});
  Finish();
  EXPECT_THAT(Blocked(2), ElementsAre("0,0", "5,5"));

  furniture().RemoveUpdateFurnituresData();
  Rebuild();
  EXPECT_THAT(room().furnitureObjects(), IsEmpty());
  // The candle counts as placed again, in room 1, while the cauldron is back in stock.
  EXPECT_EQ(FreeNum(kCandle), 0);
  EXPECT_EQ(FreeNum(kCauldron), 1);
  GoTo(1);
  EXPECT_EQ(Piece(1)->position(), (Vec3{2, 2, 0}));
}

TEST_F(EditingTest, AGatesTwinStandsInTheNextRoomAndCannotBeEdited) {
  AddRoom({1, 0, 1});
  AddRoom({0, 1, 1});
  Put(kGate, 8, 3, 0);
  Put(kGate, 5, 8, 3);
  Put(kGate, 8, 7, 0, /*room_id=*/2);  // leads nowhere
  Edit();
  // A gate on the far wall shows on the near wall of the next room: 8,3 gives 0,3 in room 2, and
  // 5,8 gives 5,0 in room 3.
  EXPECT_THAT(Blocked(2), ElementsAre("0,3", "8,7"));
  EXPECT_THAT(Blocked(3), ElementsAre("5,0"));

  GoTo(3);
  Tap("@furniture40015");
  Hold("@furniture40015");
  EXPECT_FALSE(editor_->ring);
  editor_->remove_mode = true;
  Tap("@furniture40015");
  room().EditRemoveFurnitures();
  // In room 3 this finds the twin, which shares the gate's id but has view data of its own that
  // points back to the real gate's.
  EXPECT_TRUE(Piece(2));
  EXPECT_EQ(FreeNum(kGate), 0);
  EXPECT_EQ(furniture().GetFurnitureViewData(2).get(), Piece(2)->ViewData()->IllusionBaseData());

  // It goes when the gate itself has been put away.
  GoTo(1);
  room().EditRemoveFurniture(Piece(2));
  furniture().RemoveViewFurnitures();
  EXPECT_EQ(furniture().GetFurnituresNum(3), 0);
}

}  // namespace
}  // namespace dovra
