/*
 * Tests one row of the friend lists by itself, without the home screen or a server. The fixture
 * puts a single FriendListItem into a scene, the tests hand it a record made by Friend, and the
 * results are read back from its texts, its sprites and the callback behind its button.
 */
#include "home/friend/friend_list_item.h"

#include <gtest/gtest.h>

#include "core/global_data.h"
#include "drive/pilot.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skin/surfaces.h"
#include "support/test_store.h"

namespace dovra {
namespace {

using Mode = FriendListItem::EditMode;

// The login date is counted back from the game clock, so a test states an age and not a date. The
// name and comment carry tags on purpose, to show that they appear as typed.
std::shared_ptr<trn::FriendListData> Friend(TimeSpan since_login = TimeSpan::FromDays(3)) {
  auto data = std::make_shared<trn::FriendListData>();
  data->id = 4021;
  data->name = "<size=80>X";
  data->knighthood = 2;
  data->lv = 31;
  data->trans_num = 3;
  data->friendship = 120;
  data->comment = "<color=red>よろしく";
  data->last_date = (GlobalData::NowTime() - since_login).ToString("yyyy-MM-dd HH:mm:ss");
  return data;
}

// TestStore is the first base, so it is built before the Pilot and destroyed after it.
class FriendListItemTest : public TestStore, public testing::Test, public drive::Pilot {
 protected:
  FriendListItemTest() {
    world.LoadScene("Rows", Make<FriendListItem>().Width(560).At(kCenter).Named("row"));
    Step();
  }

  FriendListItem& row() { return *world.Find<FriendListItem>(); }
  const Sprite& Shown(std::string_view name) {
    return row().node().Find(name)->Get<ui::Image>()->sprite();
  }
  // Sends one half of a tap, which lets a test look at the row while it is held down.
  void Press(bool down) {
    const Vec2 at = Where("@row");
    using Type = platform::InputEvent::Type;
    // Moves the origin to the middle and turns the y axis round: (568, 320) becomes (0, 0), and
    // (600, 300) becomes (32, 20).
    Send({down ? Type::PointerDown : Type::PointerUp, {at.x - 568, 320 - at.y}});
  }
};

TEST_F(FriendListItemTest, ShowsTheFriendWithTheirTagsOffAndTheirCommentWhileHeld) {
  row().SetView(Friend(), Mode::Visit, {});
  Step();
  EXPECT_TRUE(Shows("<size=80>X"));
  EXPECT_TRUE(Shows("ID:4021"));
  EXPECT_TRUE(Shows("Lv31"));
  EXPECT_TRUE(Shows("世代数3 魔ブ度120"));

  Press(true);
  EXPECT_TRUE(Shows("<color=red>よろしく"));
  // The comment takes the place of the line of figures while the row is held, and the release puts
  // that line back.
  EXPECT_FALSE(Shows("世代数"));
  Press(false);
  EXPECT_TRUE(Shows("世代数3 魔ブ度120"));
  EXPECT_FALSE(Shows("よろしく"));
}

TEST_F(FriendListItemTest, PicksTheLoginIconAtEachBoundary) {
  // Kept in a variable for the whole test, because the table below holds references to its
  // sprites.
  const LoginIconSprits icons;
  // An age that meets a limit exactly belongs to the older group: 24 hours is offline and one
  // second less is not, 60 seconds has left the newest group and 59 has not. A login five hours in
  // the future counts as the newest.
  const struct {
    TimeSpan since;
    const Sprite& icon;
  } cases[] = {
      {TimeSpan::FromDays(1), icons.loginIconOffline},
      {TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), icons.loginIconOneDaysAgo},
      {TimeSpan::FromHours(1), icons.loginIconOneDaysAgo},
      {TimeSpan::FromMinutes(5), icons.loginIconOneHourAgo},
      {TimeSpan::FromMinutes(1), icons.loginIconFiveMinutesAgo},
      {TimeSpan::FromSeconds(59), icons.loginIconOneMinutesAgo},
      {TimeSpan::FromHours(-5), icons.loginIconOneMinutesAgo},
  };
  for (const auto& [since, icon] : cases) {
    row().SetView(Friend(since), Mode::Visit, {});
    EXPECT_EQ(Shown("loginIconImage"), icon) << since.total_seconds();
  }
  // A date that cannot be read falls back to the offline icon.
  auto unreadable = Friend();
  unreadable->last_date = "";
  row().SetView(unreadable, Mode::Visit, {});
  EXPECT_EQ(Shown("loginIconImage"), icons.loginIconOffline);
}

TEST_F(FriendListItemTest, TheButtonHandsItsRecordToTheListInEachMode) {
  const Sprite ok = skin::FrameSprite("button_primary"), remove = skin::FrameSprite("button");
  const struct {
    Mode mode;
    const char* label;
    const Sprite& look;
  } cases[] = {
      {Mode::Visit, "訪問", ok},          {Mode::FriendRemove, "削除", remove},
      {Mode::FriendApply, "申請", ok},    {Mode::FriendCancelApply, "取消", remove},
      {Mode::FriendApproval, "承認", ok}, {Mode::FriendCancelApproval, "拒否", remove},
      {Mode::BrackListAdd, "登録", ok},   {Mode::BrackListRemove, "解除", remove},
  };
  const auto shown = Friend();
  std::vector<std::pair<Mode, int>> pressed;
  // The record is set once. The loop then changes just the button, so each press must hand over
  // this same record.
  row().SetView(shown, Mode::Visit, {});
  for (const auto& [mode, label, look] : cases) {
    row().SetEditButton(mode, Unowned([&pressed, mode](std::shared_ptr<trn::FriendListData> f) {
                          pressed.emplace_back(mode, f->id);
                        }));
    Tap(label);
    EXPECT_EQ(Shown("editButton"), look) << label;
  }
  // Eight presses, eight entries: a callback set for an earlier mode is no longer called.
  ASSERT_EQ(pressed.size(), 8u);
  EXPECT_EQ(pressed.back(), std::pair(Mode::BrackListRemove, 4021));
  // Compares the pointers, so the row must hold the very record it was given and not an equal
  // copy.
  EXPECT_EQ(row().CurrentFriendData(), shown);
}

TEST_F(FriendListItemTest, AReleasedRowShowsNothingAndDoesNothing) {
  int pressed = 0;
  // A login just now and a mode other than Visit, so that both visibly change when the row is
  // reset.
  row().SetView(Friend(TimeSpan()), Mode::FriendRemove,
                Unowned([&pressed](std::shared_ptr<trn::FriendListData>) { ++pressed; }));
  row().ResetItem();
  Step();
  EXPECT_EQ(row().CurrentFriendData(), nullptr);
  EXPECT_EQ(row().currentMode(), Mode::Visit);
  EXPECT_EQ(Shown("loginIconImage"), LoginIconSprits().loginIconOffline);
  EXPECT_EQ(Shown("iconImage"), Sprite());
  EXPECT_FALSE(Shows("X"));
  Tap("@editButton");
  EXPECT_EQ(pressed, 0);
}

}  // namespace
}  // namespace dovra
