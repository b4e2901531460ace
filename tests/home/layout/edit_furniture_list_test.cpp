/*
 * Tests the furniture list of the layout editor, in furniture mode and in room mode, where walls,
 * floors and backgrounds are chosen. The fixture describes a furnished house with wallpapers and a
 * background in stock; what a test adds to the house comes before Edit, which enters it. Rows
 * turns the list into text, so that one comparison checks order, names and free counts together.
 */
#include "home/layout/layout_test.h"

namespace dovra {
namespace {

constexpr int kVioletWall = 1900100, kStoneWall = 1900200, kMoonNight = 1800100;

class EditFurnitureListTest : public LayoutTest {
 protected:
  EditFurnitureListTest() {
    Furnish();
    Hold(kVioletWall, 2);
    Hold(kStoneWall, 1);
    Hold(kMoonNight, 1);
  }
  // Adds stock that is not yet used in any room. The name hides the inherited Hold, a press of a
  // given length on a row, which the using line below brings back.
  void Hold(int mst_item_id, int num) {
    house_.item_data->stackItemData.push_back(
        std::make_shared<trn::StackItemData>(trn::StackItemData{mst_item_id, num}));
  }
  // The free count follows the name just where the item id is above zero, so the defaults and the
  // empty choices stand as names alone.
  std::vector<std::string> Rows() {
    std::vector<std::string> names;
    for (const Ref<FurnitureListItem>& row : list().rows()) {
      names.push_back(row->name() +
                      (row->itemID() > 0 ? " " + std::to_string(row->freeNum()) : ""));
    }
    return names;
  }
  int FreeCandles() {
    return store_->GetItemPossessionData(ConstSetting::ItemType::Furniture, kCandle, 0)
        ->PossessionFreeNum();
  }
  void RoomMode() {
    OpenList();
    Tap("家具");
  }
  using LayoutTest::Hold;
};

TEST_F(EditFurnitureListTest, TheRoomModeLeadsWithTheDefaultsOfTheChosenCategory) {
  // One stone wall is held and this room uses it, so its row shows 1 - 1 = 0 free.
  house_.room_data->at(0)->wall_mst_item_id = kStoneWall;
  Edit();
  RoomMode();
  EXPECT_THAT(Rows(), ElementsAre("背景無し", "デフォルト壁", "壁無し", "デフォルト床",
                                  "魔界の月夜 1", "すみれ色の壁紙 2", "古城の石壁 0"));
  Tap("壁紙");
  EXPECT_THAT(Rows(), ElementsAre("デフォルト壁", "壁無し", "すみれ色の壁紙 2", "古城の石壁 0"));
  EXPECT_TRUE(Shows("壁紙")) << "on the button that leads back";

  // The one stone wall is on this room's walls.
  Tap("古城の石壁");
  Told("設置できる古城の石壁を所持していません。");
  Tap("壁無し");
  EXPECT_EQ(rooms().GetRoomData()->CurrentWallItemId, -1);
  // What the save would send: one room, and no piece.
  EXPECT_THAT(furniture().GetUpdateFurnituresData().pieces, IsEmpty());
  EXPECT_EQ(rooms().GetUpdateRoomData().size(), 1u);
  EXPECT_THAT(Rows(), ElementsAre("デフォルト壁", "壁無し", "すみれ色の壁紙 2", "古城の石壁 1"));
  // Using one of the two violet walls leaves 2 - 1 = 1 free; the stone wall has been free since
  // the walls were cleared.
  Tap("すみれ色の壁紙");
  EXPECT_THAT(Rows(), ElementsAre("デフォルト壁", "壁無し", "すみれ色の壁紙 1", "古城の石壁 1"));

  // A second tap on the category leads back to the full list, category 0: four choices without a
  // count and three held items make seven rows.
  Tap("壁紙");
  EXPECT_EQ(list().currentCategoryId(), 0);
  EXPECT_EQ(Rows().size(), 7u);
}

TEST_F(EditFurnitureListTest, ALongPressTakesOnePieceAndAShortOneNone) {
  Store(kCandle);
  Edit();
  OpenList();
  Tap("設備");
  EXPECT_THAT(Rows(), ElementsAre("魔力ブレーカー 0", "コウモリポスト 0", "月夜のベッド 0",
                                  "宝箱チェスト 0"));
  list().OnClick_SelectSubCategory(ConstSetting::FurnitureItemSubCategory::Post);
  EXPECT_THAT(Rows(), ElementsAre("コウモリポスト 0"));
  list().OnClick_SelectSubCategory(ConstSetting::FurnitureItemSubCategory::Breaker);
  EXPECT_THAT(Rows(), ElementsAre("魔力ブレーカー 0"));
  Hold("魔力ブレーカー", 0.4f);
  Told("配置可能な魔力ブレーカーを所持していません。");
  Tap("設備");
  // A press of 0.2 s is too short to take a piece out and 0.4 s is long enough, which is also the
  // length TakeOut uses.
  Hold("ゆらめく燭台", 0.2f);
  Run(0.3f);
  EXPECT_FALSE(room().AddFoObject());
  Hold("ゆらめく燭台", 0.4f);
  EXPECT_TRUE(room().AddFoObject());
}

TEST_F(EditFurnitureListTest, RemoveModeHidesTheListThatComesBackAfterAPiece) {
  Store(kCandle);
  Edit();
  OpenList();
  TakeOut("ゆらめく燭台", {4, 4, 0});
  Tap("@buttonOK");
  // The list slides back meanwhile.
  Tap("撤去");
  Run(1);
  EXPECT_FALSE(CanTap("魔力ブレーカー"));
  Tap("撤去");
  Run(1);
  EXPECT_TRUE(CanTap("魔力ブレーカー"));
}

TEST_F(EditFurnitureListTest, TheCancelPutsBackEveryRoomThatWasVisited) {
  AddRoom({1, 0, 0});
  house_.room_data->at(1)->wall_mst_item_id = kVioletWall;
  Put(kCandle, 4, 4, 0, /*room_id=*/2);
  Edit();
  RoomMode();
  Tap("背景");
  Tap("魔界の月夜");
  // Room 1 has its background changed and room 2 is then cleared, so the cancel has two rooms to
  // put back: the one on show and the one left behind.
  editor().MoveRoom(store_->GetRoomData(2));
  Run(1);
  Tap("撤去");
  Tap("全撤去");
  AnswerDialog();
  EXPECT_THAT(room().furnitureObjects(), IsEmpty());
  EXPECT_EQ(FreeCandles(), 1);
  EXPECT_EQ(rooms().GetRoomUseItemNum(kMoonNight), 1);
  EXPECT_TRUE(editor().HasChanges());

  Tap("やめる");
  WaitForScreen("MainScene");
  EXPECT_FALSE(room().LayoutMode());
  EXPECT_EQ(rooms().GetRoomUseItemNum(kMoonNight), 0);
  EXPECT_EQ(rooms().GetRoomData(1)->CurrentBackGroundItemId, 0);
  EXPECT_EQ(furniture().GetFurnituresNum(2), 1);
  EXPECT_EQ(FreeCandles(), 0);
}

}  // namespace
}  // namespace dovra
