/*
 * Tests the ring of buttons around a piece being edited and the marker that shows its footprint. A
 * tap or drag on a piece starts an edit, the ring's buttons turn, delete or confirm the piece, and
 * the furniture list makes way meanwhile. Most gestures are followed by a Run, which gives the
 * ring and the list time to move before their state is read.
 */
#include "home/layout/edit_tile.h"
#include "home/layout/layout_test.h"

namespace dovra {
namespace {

TEST(EditTileSprite, IsNamedByItsFamilyAndTheSmallerSizeFirst) {
  EXPECT_EQ(EditTile::SpriteName(false, {3, 1}), "FloorTile_1_3");
  EXPECT_EQ(EditTile::SpriteName(false, {1, 3}), "FloorTile_1_3");
  // The sides are cut to whole cells, not rounded: 2.6 by 2 gives 2_2.
  EXPECT_EQ(EditTile::SpriteName(true, {2.6f, 2}), "CeilingTile_2_2");
}

class EditRingTest : public LayoutTest {
 protected:
  Node& Marker() { return *room().iso_world().node().Find("editTile"); }
  // The image, and with it the mirroring, sits on the marker's first child, while the size in
  // cells is on the marker node itself.
  Vec2 MarkerScale() { return Marker().children().front()->scale(); }
  std::string MarkerSprite() {
    return Marker().children().front()->Get<ui::Image>()->sprite().name();
  }
};

TEST_F(EditRingTest, OnlyAPlacedPieceCanBeDeletedAndACollisionSendsANewOneBack) {
  Furnish();
  Store(kCandle);
  Put(kTable, 4, 4);
  Edit();
  OpenList();
  // Onto the table: it collides.
  Drag("ゆらめく燭台", At({4, 4, 0}), 0.2f, 0.4f);
  Run(0.5f);
  EXPECT_FALSE(list().isOpend()) << "the list makes way";
  EXPECT_TRUE(ring().Opend());
  EXPECT_FALSE(CanTap("@buttonDelete"));
  Tap("@buttonOK");
  Run(0.5f);
  // The four pieces of Furnish and the table make five: the candle went back to storage.
  EXPECT_EQ(furniture().GetFurnituresNum(1), 5);
  EXPECT_FALSE(ring().Opend());
  EXPECT_TRUE(list().isOpend()) << "and comes back";
  EXPECT_TRUE(Shows("1/1"));

  Tap("家具リスト");
  Run(0.5f);
  Tap("@furniture40006");
  Run(0.5f);
  ASSERT_TRUE(CanTap("@buttonDelete"));
  Tap("@buttonTurn");
  EXPECT_EQ(room().CurrentFurnitureObject()->Direction(), 3);
  Tap("@buttonDelete");
  Run(0.5f);
  EXPECT_FALSE(list().isOpend()) << "it was closed when the piece was taken";
  EXPECT_FALSE(editor().EditingFlg());
  // The table's cells are off the count again, which leaves the 13 of Furnish.
  EXPECT_TRUE(Shows("配置上限 13/70"));
}

// A tap on the edited piece picks it up and lets it go again before the ring has closed: the ring
// comes back on it, rather than leaving it held with no button to end its edit.
TEST_F(EditRingTest, APieceTappedWhileTheRingClosesHasItOnceItHasClosed) {
  Furnish();
  Put(kTable, 4, 4);
  Edit();
  Tap("@furniture40006");
  Run(0.5f);
  ASSERT_TRUE(ring().Opend());
  Tap("@furniture40006");
  Run(1.0f);
  EXPECT_TRUE(ring().Opend());
  EXPECT_TRUE(CanTap("@buttonOK"));
}

TEST_F(EditRingTest, TheMarkerShowsTheFootprintTurnedTheWayThePieceIs) {
  Furnish();
  Put(kSofa, 4, 4);  // 1 x 2
  Edit();
  Drag("@furniture40008", At({5, 3, 0}), 0.2f, 0.5f);
  Run(0.5f);
  EXPECT_EQ(MarkerSprite(), "room/CeilingTile_1_2");
  // The image spans both sides of the footprint, 1 + 2 = 3 cells: 3 x 48 = 144 wide and 3 x 24 =
  // 72 high.
  EXPECT_EQ(Marker().children().front()->size(), (Vec2{144, 72})) << "three cells across";
  EXPECT_EQ(MarkerScale().x, -1) << "mirrored, as its x is the smaller";
  // Turning swaps the sides, so x becomes the longer one. The sprite name stays, as it puts the
  // smaller side first, and only the mirroring goes.
  Tap("@buttonTurn");
  Run(0.5f);
  Drag("@furniture40008", At({4, 3, 0}), 0.2f, 0.5f);
  EXPECT_EQ(MarkerSprite(), "room/CeilingTile_1_2");
  EXPECT_EQ(MarkerScale().x, 1);
}

TEST_F(EditRingTest, AWallPieceDoesNotTurnAndItsMarkerFollowsTheWall) {
  Furnish();
  Put(kWindow, 8, 2);  // 1 x 2, on the wall where x > y
  Edit();
  Tap("@furniture40013");
  Run(0.5f);
  Tap("@buttonTurn");
  EXPECT_EQ(room().CurrentFurnitureObject()->Direction(), 0);
  const auto marker = [&] { return Marker().Get<IsoObject>()->size(); };
  // On this wall the window's two cells run along y, so the marker is 1 in x. At {3, 8, 1} x is
  // below y, the cells run along x, and the marker is 2 there.
  Drag("@furniture40013", At({8, 3, 1}), 0.2f, 0.5f);
  EXPECT_EQ(marker().x, 1);
  EXPECT_EQ(MarkerScale().x, -1);
  Run(0.5f);
  Drag("@furniture40013", At({3, 8, 1}), 0.2f, 0.5f);
  EXPECT_EQ(marker().x, 2) << "turned to the other wall";
  EXPECT_EQ(MarkerScale().x, 1);
}

}  // namespace
}  // namespace dovra
