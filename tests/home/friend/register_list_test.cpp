#include <algorithm>
#include <set>
#include "platform/format.h"

#include "data/requests/friend_data_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/view.h"
#include "home/friend/register/register_list_tab.h"
#include "home/friend/register/register_list_view.h"
#include "home/home_test.h"
#include "home/main/friend_accept_badge.h"
#include "net/communication_manager.h"

namespace dovra {
namespace {

using ListMode = RegisterListView::ListMode;
using RowMode = FriendListItem::EditMode;

// The seeded players by their place in the sandbox's cast.
constexpr int kTaggedFriend = 2, kFirstApplicant = 12, kSecondApplicant = 13, kThirdApplicant = 14,
              kApplied = 15, kHidden = 20, kStranger = 21;

TEST(RegisterSearchTest, AnIdThatIsNoThirtyTwoBitNumberSearchesForZero) {
  const struct {
    const char* text;
    int id;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"12a", 0},
      {"1.5", 0},
      {"2147483648", 0},
      {"99999999999", 0},
      {"2147483647", 2147483647},
      {"23", 23},
      {" 23 ", 23},
      {"-4", -4},
      {"+23", 23},
      {"+-4", 0},
      {"+", 0},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(RegisterListView::SearchUserId(each.text), each.id) << each.text;
  }
}

// The applications tab of the friend panel, as the player opens it.
class RegisterListTest : public HomeTest {
 protected:
  RegisterListTest() : others_(server().Others()) { Open(); }

  void Open() {
    Tap("友だち");
    Wait("ログイン順");
    Tap("検索・申請");
    view_ = home().node().GetInChildren<RegisterListView>();
    Settle();
  }

  void Settle() {
    WaitUntil("the reply", [] { return !CommunicationManager::isConnecting(); });
    Run(0.3f);
  }
  void Search(const std::string& text) {
    if (view_->currentListMode() != ListMode::Search) Tap("ID検索");
    view_->node().Find("searchIDText")->Get<ui::InputField>()->SetText(text);
    Tap("@searchButton");
    Settle();
  }
  // Says OK to the question and waits for the answer.
  void Confirm(const std::string& question) {
    Wait(question);
    Tap("@dialogOk");
    Gone(question);
    Step();
    Settle();
  }
  void Search(int seed) { Search(std::to_string(Id(seed))); }
  // Reads the tab's list again, by way of another tab when it is the one shown.
  void Show(ListMode mode) {
    if (view_->currentListMode() == mode) Search("");
    Tap(mode == ListMode::Apply ? "申請中" : "承認待ち");
    Settle();
  }

  int Id(int seed) const { return others_.at(seed); }
  std::vector<int> Listed() const {
    std::vector<int> ids;
    for (const auto& row : view_->friendDataList()) ids.push_back(row->id);
    std::ranges::sort(ids);
    return ids;
  }
  std::vector<int> Ids(std::vector<int> seeds) const {
    std::vector<int> ids;
    for (const int seed : seeds) ids.push_back(Id(seed));
    std::ranges::sort(ids);
    return ids;
  }
  std::vector<RowMode> Buttons() const {
    std::vector<RowMode> modes;
    for (const auto& row : view_->rows()) modes.push_back(row->currentMode());
    return modes;
  }
  // Presses the button of the row that shows that player.
  void Press(int seed) {
    for (const auto& row : view_->rows()) {
      if (row->CurrentFriendData()->id != Id(seed)) continue;
      row->node().Find("editButton")->Get<ui::Button>()->on_click.Fire();
      return Run(0.3f);
    }
    FAIL() << "no row shows player " << seed;
  }
  std::string Count() const { return view_->node().Find("RequestLimit")->Get<ui::Text>()->text(); }

  // The numbers of every request badge: the home button's and the panel's two.
  static std::set<std::string> Badges() {
    std::set<std::string> numbers;
    const auto look = [&](const auto& self, const Node& node) -> void {
      if (node.Find<FriendAcceptBadge>()) numbers.insert(node.GetInChildren<ui::Text>()->text());
      for (const auto& child : node.children()) self(self, *child);
    };
    look(look, home().node());
    return numbers;
  }

  std::vector<int> others_;
  Ref<RegisterListView> view_;
};

TEST_F(RegisterListTest, AFoundPlayerIsAppliedToAtOnceAndTheApplicationCanBeWithdrawn) {
  for (const char* none : {"", "abc", "99999999999"}) {
    Search(none);
    EXPECT_TRUE(Listed().empty()) << none;
  }
  // A player hidden from the search is not found.
  Search(kHidden);
  EXPECT_TRUE(Listed().empty());

  Search(kStranger);
  ASSERT_EQ(Listed(), Ids({kStranger}));
  EXPECT_EQ(Buttons(), std::vector{RowMode::FriendApply});
  Press(kStranger);
  EXPECT_FALSE(Shows("よろしいですか")) << "an application asks nothing";
  Settle();
  EXPECT_TRUE(Listed().empty());

  Tap("申請中");
  EXPECT_EQ(Count(), "申請数 0/10") << "until the list comes";
  Settle();
  EXPECT_EQ(Count(), "申請数 2/10");
  EXPECT_EQ(Listed(), Ids({kApplied, kStranger}));
  EXPECT_EQ(Buttons(), std::vector(2, RowMode::FriendCancelApply));

  // A cancelled question sends nothing.
  Press(kStranger);
  Wait("へのドヴラ友申請を解除します。");
  Tap("キャンセル");
  Run(0.3f);
  EXPECT_EQ(server().CallCount("/friend/apply"), 1);

  Press(kStranger);
  Confirm("へのドヴラ友申請を解除します。");
  EXPECT_EQ(Count(), "申請数 1/10");
  EXPECT_EQ(Listed(), Ids({kApplied}));
  Show(ListMode::Apply);
  EXPECT_EQ(Listed(), Ids({kApplied})) << "the server has it so too";
}

// The answer removes the row that it was given, wherever the row stands in the list.
TEST_F(RegisterListTest, AnAcceptedOrRefusedApplicationTakesItsOwnRowAndTheBadgesFollow) {
  Show(ListMode::Approval);
  EXPECT_EQ(Count(), "承認待ち 3");
  ASSERT_EQ(Listed(), Ids({kFirstApplicant, kSecondApplicant, kThirdApplicant}));
  const int requests = store().FriendRequestCount();
  const int friends = store().GetPlayerData()->friend_num;
  EXPECT_EQ(Badges(), std::set{std::to_string(requests)});

  Press(kSecondApplicant);
  Confirm("からのドヴラ友申請を承諾します。");
  EXPECT_EQ(Listed(), Ids({kFirstApplicant, kThirdApplicant}));
  EXPECT_EQ(Count(), "承認待ち 2");
  EXPECT_EQ(store().GetPlayerData()->friend_num, friends + 1);
  EXPECT_EQ(store().FriendRequestCount(), requests - 1);
  EXPECT_TRUE(Shows(Format("{0}/", friends + 1))) << "the panel's friend count";

  Tap("@approvalTogleButton");
  EXPECT_EQ(Buttons(), std::vector(2, RowMode::FriendCancelApproval));
  Press(kThirdApplicant);
  Confirm("からのドヴラ友申請を拒否します。");
  EXPECT_EQ(Listed(), Ids({kFirstApplicant}));
  EXPECT_EQ(store().GetPlayerData()->friend_num, friends + 1);
  EXPECT_EQ(store().FriendRequestCount(), requests - 2);

  EXPECT_EQ(Badges(), std::set{std::to_string(requests - 2)}) << "the home screen's badge follows";
  Show(ListMode::Approval);
  EXPECT_EQ(Listed(), Ids({kFirstApplicant})) << "the server has it so too";
  EXPECT_EQ(Buttons(), std::vector{RowMode::FriendApproval}) << "each visit starts accepting";
}

// A request made since the last load of the player's data counts once its list has been read.
TEST_F(RegisterListTest, TheBadgesTakeTheCountOfTheListOfRequestsReadSince) {
  const int loaded = store().FriendRequestCount();
  platform::device().clock().Advance(TimeSpan::FromMinutes(10));  // a late applicant's time
  Show(ListMode::Approval);
  EXPECT_EQ(Count(), Format("承認待ち {0}", loaded + 1));
  EXPECT_EQ(Badges(), std::set{std::to_string(loaded + 1)});

  Press(kFirstApplicant);
  Confirm("からのドヴラ友申請を承諾します。");
  EXPECT_EQ(Count(), Format("承認待ち {0}", loaded));
  EXPECT_EQ(Badges(), std::set{std::to_string(loaded)});
}

TEST_F(RegisterListTest, ARefusedAnswerKeepsTheRowAndTheCounts) {
  Show(ListMode::Approval);
  const int requests = store().FriendRequestCount();
  server().FailCall("/friend/accept", sandbox::Fault::kRefusal);
  Press(kFirstApplicant);
  Tap("@dialogOk");
  Dismiss(sandbox::kInjectedRefusal);
  Settle();
  EXPECT_EQ(Listed(), Ids({kFirstApplicant, kSecondApplicant, kThirdApplicant}));
  EXPECT_EQ(Count(), "承認待ち 3");
  EXPECT_EQ(store().FriendRequestCount(), requests);
}

// Another player's name is shown as typed in the question, tags and all.
TEST_F(RegisterListTest, AQuestionShowsTheNameWithItsTagsOff) {
  Show(ListMode::Apply);
  view_->friendDataList().front()->name = "<size=80>X";
  Press(kApplied);
  Wait("<size=80>Xへのドヴラ友申請を解除します。");
  Tap("キャンセル");
  Run(0.3f);

  // The search finds no friend, so the friendship ends first.
  ASSERT_TRUE(CommunicationManager::CommonErrorMessage(
      FriendDataManager::instance()->Send_FriendInsulation(Id(kTaggedFriend), {})));
  Settle();
  Search(kTaggedFriend);
  ASSERT_EQ(Listed(), Ids({kTaggedFriend}));
  EXPECT_TRUE(Shows("<size=80>X"));
}

// The count of friends above the lists stands clear of the toggle that a search and the requests
// show beside it.
TEST_F(RegisterListTest, TheFriendCountStandsClearOfTheToggleBesideIt) {
  const auto shown = [](const Node& node) { return CanvasTransform(node).Bounds(node.rect()); };
  const Node& count = *home().node().Find("friendNumText")->parent()->parent();
  Search(kStranger);
  for (const auto& [tab, toggle] :
       {std::pair{"ID検索", "applyTogleButton"}, std::pair{"承認待ち", "approvalTogleButton"}}) {
    SCOPED_TRACE(toggle);
    if (CanTap(tab)) Tap(tab);
    Settle();
    const Node& button = *view_->node().Find(toggle);
    ASSERT_TRUE(button.active_in_hierarchy());
    EXPECT_TRUE(shown(count).Intersect(shown(button)).empty());
  }
}

// A list asked for before another tab was chosen would come with the wrong buttons.
TEST_F(RegisterListTest, OnlyTheListOfTheTabLastChosenIsShown) {
  view_->node().Find("searchIDText")->Get<ui::InputField>()->SetText(std::to_string(Id(kStranger)));
  view_->OnClick_SearchTab();
  view_->OnClick_ApplyTab();
  Settle();
  EXPECT_EQ(Listed(), Ids({kApplied}));
  EXPECT_EQ(Buttons(), std::vector{RowMode::FriendCancelApply});

  // Also when the list of the tab chosen does not come.
  server().FailCall("/friend/get_list", sandbox::Fault::kRefusal);
  view_->OnClick_SearchTab();
  view_->OnClick_ApprovalTab();
  Dismiss(sandbox::kInjectedRefusal);
  Settle();
  EXPECT_EQ(Listed(), Ids({kApplied}));
  EXPECT_EQ(Buttons(), std::vector{RowMode::FriendCancelApply});
  Press(kApplied);
  Wait("へのドヴラ友申請を解除します。");
  Tap("キャンセル");
}

// The toggles and the order last until the next list; the arrow stays with the chosen tab.
TEST_F(RegisterListTest, TheVisitToggleAndTheOrderLastUntilAnotherTabIsChosen) {
  Search(kStranger);
  Tap("@applyTogleButton");
  Tap("@sortButton");
  EXPECT_EQ(Buttons(), std::vector{RowMode::Visit});
  EXPECT_EQ(view_->currentSortMode(), FriendDataManager::SortMode::Name);
  Show(ListMode::Apply);
  EXPECT_EQ(view_->currentSortMode(), FriendDataManager::SortMode::Login);
  Tap("@sortButton");
  Tap("ID検索");
  Settle();
  EXPECT_EQ(Buttons(), std::vector{RowMode::FriendApply});
  EXPECT_TRUE(Shows("申請モード"));
  EXPECT_EQ(view_->currentSortMode(), FriendDataManager::SortMode::Login);

  for (const ListMode mode : {ListMode::Approval, ListMode::Apply, ListMode::Search}) {
    Tap(mode == ListMode::Search ? "ID検索" : mode == ListMode::Apply ? "申請中" : "承認待ち");
    const Ref<Node> arrow = view_->node().Find("arrow");
    ASSERT_TRUE(arrow && arrow->active());
    EXPECT_EQ(arrow->parent()->name(), Format("tab{0}", static_cast<int>(mode)));
    EXPECT_EQ(arrow->anchored_position().x, RegisterListTab::DEF_ANCHORED_X);
  }
}

// A house reached by the search is a stranger's: the care commands are for friends' houses, which
// the friend list leads to.
TEST_F(RegisterListTest, AFoundPlayerIsVisitedAsAStranger) {
  Search(kStranger);
  Tap("@applyTogleButton");
  Press(kStranger);
  WaitUntil("the visit", [] { return RoomScene::isOtherDataMode(); });
  Screen("MainScene");
  EXPECT_EQ(RoomScene::PlayerMode, RoomScene::DataMode::Other);
  EXPECT_EQ(store().GetPlayerData(/*other_flg=*/true)->id, Id(kStranger));
}

// A second press while the first one's question is open would ask again and send twice.
TEST_F(RegisterListTest, APressWhileAnAnswerIsUnderWayDoesNothing) {
  Show(ListMode::Approval);
  Press(kFirstApplicant);
  Press(kFirstApplicant);
  Confirm("からのドヴラ友申請を承諾します。");
  Run(1);
  EXPECT_FALSE(Shows("からのドヴラ友申請を承諾します。"));
  EXPECT_EQ(server().CallCount("/friend/accept"), 1);
  EXPECT_EQ(Listed(), Ids({kSecondApplicant, kThirdApplicant}));
}

// The reply of a list that nobody waits for any more must not be kept alive by its own view step,
// which the sanitizers' leak check tells at the end.
TEST_F(RegisterListTest, AListLeftWhileItsFailureIsToldIsLetGo) {
  server().FailCall("/friend/get_list", sandbox::Fault::kRefusal);
  Tap("申請中");
  Wait(sandbox::kInjectedRefusal);
  view_->node().SetActive(false);
  Dismiss(sandbox::kInjectedRefusal);
  Settle();
}

}  // namespace
}  // namespace dovra
