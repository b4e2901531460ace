/*
 * Works the friend panel from the home screen: paging, sorting, the edit modes, the blacklist and
 * visits. Taps go through the real buttons, while friends() and brack() reach into the two list
 * views for the records behind the rows. Server call counts tell a redraw from a reload, and
 * faults set beforehand show that a refused call leaves the list and the edit mode as they were.
 */
#include "home/friend/brack_list_view.h"
#include "home/friend/friend_left_panel.h"
#include "home/friend/friend_list_view.h"
#include "home/friend/my_friend_list_view.h"
#include "home/home_test.h"
#include "sandbox/server.h"

namespace dovra {
namespace {

// The settled player's twelve friends, two of them on the blacklist.
class FriendPanelTest : public HomeTest {
 protected:
  // Waits for the login order's label, so it suits openings where that order is the one in force,
  // which a close brings back.
  void Open() {
    Tap("友だち");
    Wait("ログイン順");
    Run(0.5f);
  }
  void Close() {
    Tap("@closeButton");
    Run(0.5f);
  }
  // Searched for at each call, so no reference is kept across a scene change such as a visit.
  static FriendLeftPanel& panel() { return *home().node().GetInChildren<FriendLeftPanel>(); }
  static MyFriendListView& friends() { return *panel().friendListView()->fraiendList(); }
  static BrackListView& brack() { return *panel().friendListView()->brackList(); }
  // The ids of the page on view, not of the whole list, which friendDataList() gives.
  static std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (const auto& row : friends().rows()) ids.push_back(row->CurrentFriendData()->id);
    return ids;
  }
  int Lists() { return server().CallCount("/friend/get_list"); }
  // The friend named <size=80>X.
  static std::shared_ptr<trn::FriendListData> Tagged(const Records<trn::FriendListData>& list) {
    // The projection compares the names alone. No match gives a null pointer, which the callers
    // assert on before use.
    const auto found = std::ranges::find(
        list, "<size=80>X", [](const auto& f) -> const std::string& { return f->name; });
    return found == list.end() ? nullptr : *found;
  }
};

TEST_F(FriendPanelTest, OpensOnAFreshListAndKeepsTheEditModeAcrossAClose) {
  Open();
  EXPECT_TRUE(Shows("12/30") && Shows("1/2"));
  // Twelve friends at nine a page: nine here and three on the second.
  EXPECT_EQ(friends().rows().size(), 9u);
  Drag("430,520", "430,220");
  Run(0.5f);
  EXPECT_TRUE(Shows("<size=80>X")) << "a name with tags shows them as typed";
  Tap("@btnRightMove");
  EXPECT_EQ(friends().rows().size(), 3u);

  // The button goes round three modes, visit, removal and blacklisting, so one tap reaches removal
  // and three come back to visit.
  Tap("@toggleButon");
  Tap("ログイン順");
  EXPECT_TRUE(Shows("名前順"));
  Close();
  EXPECT_FALSE(Visible("friendListView"));
  Open();
  EXPECT_EQ(Lists(), 2);
  // Page and order start over after a close, while the edit mode stays at removal.
  EXPECT_TRUE(Shows("1/2") && Shows("ログイン順") && Shows("削除") && !Shows("訪問"));
}

TEST_F(FriendPanelTest, TheSortCyclesThroughItsSixOrders) {
  Open();
  const std::vector<int> by_login = ShownIds();
  // Starts with the order after the login order, so the sixth tap closes the circle and the first
  // list must come back unchanged.
  for (const char* label : {"名前順", "ID順", "爵位順", "世代順", "友好度順", "ログイン順"}) {
    Tap("@sortButton");
    EXPECT_TRUE(Shows(label));
    if (std::string(label) == "ID順") {
      const auto ids = ShownIds();
      EXPECT_TRUE(std::ranges::is_sorted(ids));
    }
  }
  EXPECT_EQ(ShownIds(), by_login);
  EXPECT_EQ(Lists(), 1) << "sorting asks nothing";
}

TEST_F(FriendPanelTest, TheHostRedrawsTheFirstPageOrReloadsInTheOrderChosen) {
  Open();
  // Two taps lead from the login order over the names to the ids.
  Tap("@sortButton");
  Tap("@sortButton");
  Tap("@btnRightMove");
  // With false the list is drawn again from its first page out of what is already loaded; with
  // true, below, it is requested again. Both keep the chosen order.
  panel().friendListView()->ViewList(false);
  EXPECT_TRUE(Shows("1/2") && Shows("ID順"));
  EXPECT_EQ(Lists(), 1);

  panel().friendListView()->ViewList(true);
  WaitUntil("the list", [] { return friends().rows().size() == 9u; });
  EXPECT_EQ(Lists(), 2);
  EXPECT_TRUE(Shows("ID順"));
  EXPECT_TRUE(std::ranges::is_sorted(ShownIds()));
}

TEST_F(FriendPanelTest, ARemovalIsAskedAndTakesTheRowAndOneFromTheCount) {
  Open();
  Tap("@toggleButon");
  Tap("@btnRightMove");
  Tap("削除");
  Wait("をドヴラ友から削除します。");
  Tap("@dialogCancel");
  Run(0.5f);
  EXPECT_EQ(server().CallCount("/friend/insulation"), 0);

  // The second page empties, which leaves the first.
  for (int left = 3; left > 0; --left) {
    Tap("削除");
    Tap("@dialogOk");
    // Counts the records down one at a time: with left at 3 the list must reach 9 + 3 - 1 = 11,
    // then 10, then 9.
    WaitUntil("the answer", [&] { return friends().friendDataList().size() == 9u + left - 1; });
    Run(0.3f);
  }
  EXPECT_TRUE(Shows("9/30"));
  EXPECT_EQ(friends().rows().size(), 9u);
  // The player's own record has to follow, not just the number on the panel.
  EXPECT_EQ(store().GetPlayerData()->friend_num, 9);
}

TEST_F(FriendPanelTest, ABlacklistedFriendLeavesTheListAndIsLetOffWithoutBecomingOne) {
  Open();
  // A copy, so its size stays 12 while the view's list shrinks.
  const auto before = friends().friendDataList();
  Tap("@toggleButon");
  Tap("@toggleButon");
  EXPECT_TRUE(Shows("登録"));
  // Copied before the row goes away, as the name is still needed on the blacklist.
  const std::string name = friends().rows().front()->CurrentFriendData()->name;
  Tap("登録");
  Wait(name + "をブラックリストに登録します。");
  Tap("@dialogOk");
  Wait("11/30");

  Tap("ブラックリスト");
  Wait(name);
  Run(0.5f);
  // The friend came from the top of the login order and must top the blacklist too, so the tap on
  // the first button below releases the right one.
  ASSERT_EQ(brack().rows().front()->CurrentFriendData()->name, name) << "the newest login";
  Tap("解除");
  Wait(name + "のブラックリスト登録を解除します。");
  Tap("@dialogOk");
  Gone(name);
  // Release from the blacklist does not restore the friendship, so the count stays at 11.
  EXPECT_TRUE(Shows("11/30"));
  Tap("ドヴラ友");
  Wait("11/30");
  Run(0.5f);
  EXPECT_EQ(friends().friendDataList().size(), before.size() - 1);
}

TEST_F(FriendPanelTest, ANameWithTagsReadsAsTypedInTheQuestions) {
  Open();
  const auto tagged = Tagged(friends().friendDataList());
  ASSERT_TRUE(tagged);
  // Called on the view directly, which spares scrolling to the row of this friend.
  friends().AddBrackListFriend(tagged);
  Wait("<size=80>Xをブラックリストに登録します。");
  Tap("@dialogOk");
  Wait("11/30");

  Tap("ブラックリスト");
  Wait("<size=80>X");
  Run(0.5f);
  const auto blocked = Tagged(brack().friendDataList());
  ASSERT_TRUE(blocked);
  brack().DeleteBrackList(blocked);
  Wait("<size=80>Xのブラックリスト登録を解除します。");
}

TEST_F(FriendPanelTest, AVisitGoesStraightToTheFriendsHouseAndBackHome) {
  Open();
  // Holds the record itself, so the id can still be compared after the list is left behind.
  const auto first = friends().rows().front()->CurrentFriendData();
  Tap("訪問");
  Screen("MainScene");
  // The visit starts and ends in the same scene, so the scene's name does not prove arrival. The
  // player mode does.
  WaitUntil("the visit", [] { return RoomScene::PlayerMode == RoomScene::DataMode::Friend; });
  Screen("MainScene");
  EXPECT_EQ(server().CallCount("/friend/select"), 1);
  // With true the store gives the player being visited.
  EXPECT_EQ(store().GetPlayerData(true)->id, first->id);
  EXPECT_TRUE(Visible("backHomeButton"));
  Tap("おうちへ");
  WaitUntil("the return", [] { return !RoomScene::isOtherDataMode(); });
  Screen("MainScene");
}

TEST_F(FriendPanelTest, AFailedCallChangesNothing) {
  server().FailCall("/friend/get_list", sandbox::Fault::kRefusal);
  // Does not use Open, because the error dialog has to be dismissed first.
  Tap("友だち");
  Dismiss(sandbox::kInjectedRefusal);
  EXPECT_TRUE(Shows("0/0"));
  EXPECT_TRUE(friends().rows().empty());

  Close();
  // The list is requested again on opening, so the failure before does not linger.
  Open();
  Tap("@toggleButon");
  server().FailCall("/friend/insulation", sandbox::Fault::kRefusal);
  Tap("削除");
  Tap("@dialogOk");
  Dismiss(sandbox::kInjectedRefusal);
  EXPECT_EQ(friends().friendDataList().size(), 12u);
  EXPECT_TRUE(Shows("12/30") && Shows("削除"));

  // Two taps on from removal, past blacklisting, to visit.
  Tap("@toggleButon");
  Tap("@toggleButon");
  server().FailCall("/friend/select", sandbox::Fault::kRefusal);
  Tap("訪問");
  Dismiss(sandbox::kInjectedRefusal);
  // A refused visit must not leave the game in the mode for another player's house.
  EXPECT_FALSE(RoomScene::isOtherDataMode());
  EXPECT_TRUE(Shows("訪問") && Shows("12/30"));
}

}  // namespace
}  // namespace dovra
