/*
 * Tests what the layout editor refuses, in what order, and what its room info shows. Each test
 * describes its house first and enters the editor with Edit, then presses buttons and closes each
 * message through Told. The crowded room cases repeat one save over different houses to show which
 * refusal wins when several apply.
 */
#include "home/layout/layout_test.h"

namespace dovra {
namespace {

class LayoutSceneTest : public LayoutTest {};

TEST_F(LayoutSceneTest, TheSaveChecksComeInTheirOrder) {
  Furnish();
  Store(kCandle);
  Edit();
  EXPECT_TRUE(Shows("配置上限 13/70"));
  Tap("保存する");
  Told("家具の配置に変更点はありません。");

  OpenList();
  Drag("ゆらめく燭台", At({4, 4, 0}), 0.2f, 0.4f);
  Run(0.3f);
  ASSERT_TRUE(editor().EditingFlg());
  for (const char* button : {"保存する", "やめる", "家具リスト", "撤去", "部屋情報", "部屋移動"}) {
    Tap(button);
    Told("もようがえの操作が完了していません。");
  }
  Tap("@buttonOK");
  Run(0.3f);
  EXPECT_FALSE(editor().EditingFlg());

  // Without breaker and bed, the breaker is named: the first that is missing.
  Tap("撤去");
  Tap("@furniture40004");
  Tap("@furniture40002");
  // In remove mode the two taps took the pieces away at once. The candle had added a cell, and the
  // breaker's 4 and the bed's 6 come off: 13 + 1 - 4 - 6 = 4.
  EXPECT_TRUE(Shows("配置上限 04/70"));
  Tap("保存する");
  Told("ブレーカーが設置されていません。\r\n部屋には、最低一つのブレーカーが必要です。");
}

TEST_F(LayoutSceneTest, TheRoomInfoShowsTheDefaultNameAndOnlyAHeldMaster) {
  Furnish();
  AddMonster().name = "プニム";
  AddRoom({1, 0, 1}).name = "おへや";
  // No monster of this house has id 7, so the room shows none; id 1 below is the monster added
  // above.
  house_.room_data->at(0)->user_monster_id = 7;
  house_.room_data->at(1)->user_monster_id = 1;
  Edit();
  RoomInfoEditor& info = editor().roomInfo();
  EXPECT_EQ(info.roomName(), "1階 0:0");
  EXPECT_EQ(info.roomMonster(), "なし");
  editor().MoveRoom(store_->GetRoomData(2));
  EXPECT_EQ(info.roomName(), "おへや");
  EXPECT_EQ(info.roomMonster(), "プニム");

  Tap("部屋情報");
  Run(0.5f);
  EXPECT_TRUE(info.isOpend());
  Tap("部屋情報");
  Run(0.5f);
  EXPECT_FALSE(info.isOpend());
  EXPECT_FALSE(CanTap("@roomNameButton")) << "out of sight";
}

struct Crowd {
  bool furnished;
  int blocked;  // cells of the second room
  const char* refusal;
};

// The required furniture is told before a room over the limit, and that before no change.
class CrowdedRoomTest : public LayoutSceneTest, public testing::WithParamInterface<Crowd> {};

TEST_P(CrowdedRoomTest, TheFirstRefusalIsTold) {
  AddRoom({1, 0, 0});
  int left = GetParam().blocked;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      // Each cauldron blocks one cell and the room fills row by row: 71 takes seven full rows of
      // nine and eight cells of the next.
      if (left-- > 0) Put(kCauldron, x, y, 0, /*room_id=*/2);
    }
  }
  if (GetParam().furnished) Furnish();
  Edit();
  Tap("保存する");
  Told(GetParam().refusal);
}

// A room may have 70 cells blocked. With 71 and no furniture the missing breaker is told first,
// with 71 and furniture the crowded room; exactly 70 still fits, so just the lack of changes is
// left to tell.
INSTANTIATE_TEST_SUITE_P(Limit, CrowdedRoomTest,
                         testing::Values(Crowd{false, 71, "ブレーカーが設置されていません。"},
                                         Crowd{true, 71,
                                               "1階 1:0の部屋は家具の配置限界を超えています。"},
                                         Crowd{true, 70, "家具の配置に変更点はありません。"}),
                         [](const testing::TestParamInfo<Crowd>& crowd) {
                           // Gives Bare71, Furnished71 and Furnished70, as the names within a
                           // suite must differ.
                           return (crowd.param.furnished ? "Furnished" : "Bare") +
                                  std::to_string(crowd.param.blocked);
                         });

}  // namespace
}  // namespace dovra
