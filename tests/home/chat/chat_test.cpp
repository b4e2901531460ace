/*
 * Plays the chat screen through its widgets and compares what it shows with the logs held by
 * ChatDataManager and with the calls counted by the sandbox server. ChatTest opens the chat on the
 * all-players channel before a test body runs, so the rows are already built and the other
 * channel's tab can be tapped. Sends go through Say, which returns once a further call was
 * counted; channel changes are followed by WaitForTabs, because the tabs stay off while rows are
 * being built. ChatModeTest instead reaches the chat from the home screen and counts requests
 * across switches to the friend list.
 */
#include "home/chat/chat_test.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/view.h"
#include "home/chat/chat_log_item.h"
#include "net/trn/social.h"
#include "skin/surfaces.h"

namespace dovra {
namespace {

// Asks the manager anew at each use, so an expectation written after a send compares with the log
// as it stands then.
const Records<trn::ChatLogData>& Stored(ChatMode mode) {
  return ChatDataManager::instance()->GetLogs(mode);
}

std::string Words(const Ref<Node>& row) {
  return row->Find("messageText")->Get<ui::Text>()->text();
}

TEST_F(ChatTest, EachChannelShowsItsLogAndTheWritersOwnLinesStandMirrored) {
  // Stops the test on a short log, because the front() calls below need at least one line.
  ASSERT_GE(Stored(ChatMode::All).size(), 5u);
  EXPECT_EQ(rows(), std::ssize(Stored(ChatMode::All)));
  EXPECT_EQ(Words(log().lines().front()), Stored(ChatMode::All).front()->text);
  // Another player's tags are shown as they were typed, in the name and in the words.
  EXPECT_TRUE(Shows("<size=80>X"));
  EXPECT_TRUE(Shows("<size=80>おおきい</size>？"));
  // The chosen channel's own tab is off. WaitForTabs therefore looks at the other one.
  EXPECT_FALSE(CanTap("全体"));

  Say("<color=#FF0000>やあ</color>");
  const Ref<Node> mine = log().lines().back();
  EXPECT_EQ(Words(mine), "<color=#FF0000>やあ</color>");
  EXPECT_EQ(field().text(), "");
  // Mirroring shows in two things: the background sprite, chosen by the flag, and the place of the
  // portrait among the row's children, 1 for the writer's own line and 0 for another's.
  EXPECT_EQ(mine->Get<ui::Image>()->sprite(), chat_->GetBGSprite(true));
  EXPECT_EQ(mine->Find("iconFrame")->sibling_index(), 1) << "the portrait stands last";
  const Ref<Node> theirs = log().lines().front();
  EXPECT_EQ(theirs->Get<ui::Image>()->sprite(), chat_->GetBGSprite(false));
  EXPECT_EQ(theirs->Find("iconFrame")->sibling_index(), 0);

  Tap("ドヴラ友のみ");
  WaitForTabs();
  EXPECT_EQ(chat_->currentMode(), ChatMode::Friend);
  EXPECT_EQ(rows(), std::ssize(Stored(ChatMode::Friend)));
  EXPECT_TRUE(Shows("友だちチャットだよ"));
  // The line just sent to all players must not turn up among the friends' lines.
  EXPECT_FALSE(Shows("やあ"));
  Say("ないしょ");
  EXPECT_EQ(Words(log().lines().back()), "ないしょ");
  // One send per channel; both use the same path, so the count alone does not tell the channels
  // apart.
  EXPECT_EQ(server().CallCount("/chat/write"), 2);
}

TEST_F(ChatTest, TheInputIsCheckedBeforeAnythingIsSent) {
  // Thirty full-width characters, as many as fit. The cases below show the limit as 60 units, with
  // "a" counting one and "ま" two: 30 x 2 = 60 passes and so do 60 letters, while 59 + 2 = 61 is
  // refused and cut back to the 59 that fitted. Blank input reads the log again instead of
  // writing, and a forbidden character empties the whole field.
  const std::string thirty = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";
  const struct {
    std::string typed;
    const char* refusal;  // null when it goes
    std::string left;
    std::string call;  // empty when nothing is sent
  } kCases[] = {
      {"", nullptr, "", "/chat/get"},
      {"　 ", nullptr, "", "/chat/get"},
      {thirty, nullptr, "", "/chat/write"},
      {std::string(60, 'a'), nullptr, "", "/chat/write"},
      {thirty + "ま", "文字数がオーバーしています。", thirty, ""},
      {std::string(59, 'a') + "ま", "文字数がオーバーしています。", std::string(59, 'a'), ""},
      {"C:\\", "入力禁止文字があります。", "", ""},
      {"わーい\xF0\x9F\x98\x80", "入力禁止文字があります。", "", ""},
  };
  for (const auto& sent : kCases) {
    SCOPED_TRACE(sent.typed);
    // The server's counts run on from case to case, so they are taken afresh here and compared as
    // differences.
    const int gets = server().CallCount("/chat/get"), writes = server().CallCount("/chat/write");
    const int shown = rows();
    field().SetText(sent.typed);
    Tap("送信");
    if (sent.refusal) {
      Dismiss(sent.refusal);
    } else {
      // Either kind of call ends this wait. Which one it was is settled by the separate counts
      // below.
      WaitUntil("the reply", [&] { return Calls() > gets + writes; });
      Run(0.2f);
      EXPECT_FALSE(Shows("エラー"));
    }
    EXPECT_EQ(field().text(), sent.left);
    // The comparison adds 1 or 0, so this also fails when a call is made that the case does not
    // expect.
    EXPECT_EQ(server().CallCount("/chat/get"), gets + (sent.call == "/chat/get"));
    EXPECT_EQ(server().CallCount("/chat/write"), writes + (sent.call == "/chat/write"));
    if (sent.call == "/chat/write") EXPECT_EQ(Words(log().lines().back()), sent.typed);
    if (sent.call.empty()) EXPECT_EQ(rows(), shown);
  }
}

// The marker beside the chosen channel stands whole between the tabs and the log, which is drawn
// after it.
TEST_F(ChatTest, TheLogLeavesRoomForTheChosenChannelsMarker) {
  // The marker and the log frame have different parents, so both rectangles are brought onto the
  // canvas before they are compared.
  const auto shown = [](const Node& node) { return CanvasTransform(node).Bounds(node.rect()); };
  const Node& log_frame = *chat_->node().Find("chatScrollRect")->parent();
  // The friends come first because the chat opens on all players, whose tab cannot be tapped then.
  for (const std::string tab : {"ドヴラ友のみ", "全体"}) {
    SCOPED_TRACE(tab);
    Tap(tab);
    WaitForTabs();
    const Node& marker = *chat_->node().Find("marker");
    // Without this, a hidden marker could pass the overlap check without proving anything.
    ASSERT_TRUE(marker.active_in_hierarchy());
    EXPECT_TRUE(shown(marker).Intersect(shown(log_frame)).empty());
  }
}

TEST_F(ChatTest, ALineBreakLeavesTheInputAtOnce) {
  // No frame is stepped before the check, so the field must drop the breaks within SetText itself.
  // Both "\n" and "\r\n" go, with nothing put in their place.
  field().SetText("また\nあした\r\n");
  EXPECT_EQ(field().text(), "またあした");
}

TEST_F(ChatTest, AHundredRowsAtMostAreShownAndTheyAreBuiltTenAFrame) {
  // Of the 105 lines numbered 0 to 104 the last hundred stay, so 5 becomes the first, and whatever
  // the log held before is pushed out.
  for (int i = 0; i < 105; ++i) Say(std::to_string(i));
  ASSERT_EQ(Stored(ChatMode::All).size(), ChatDataManager::MaxLogNum);
  EXPECT_EQ(rows(), ChatLog::kMaxLines);
  EXPECT_EQ(Words(log().lines().front()), "5");
  EXPECT_EQ(Words(log().lines().back()), "104");

  // Coming back to the channel rebuilds its whole log, ten rows a frame, then shows the newest.
  Tap("ドヴラ友のみ");
  WaitForTabs();
  chat_->SetView();
  // Waits for the text and not for a number of rows, since the friends' rows may still be standing
  // when the rebuild is asked for.
  WaitUntil("the first rows", [this] { return Words(log().lines().front()) == "5"; });
  EXPECT_EQ(rows(), ChatView::ParallelNum);
  Step();
  EXPECT_EQ(rows(), 2 * ChatView::ParallelNum);
  WaitForTabs();
  EXPECT_EQ(rows(), ChatLog::kMaxLines);
  EXPECT_FLOAT_EQ(log().scroll().position(), 1);
  EXPECT_EQ(Words(log().lines().back()), "104");
}

TEST_F(ChatTest, ChoosingTheChatAgainWhileItsRowsAreBuiltShowsEachLineOnce) {
  // At ten rows a frame, 55 lines or more take at least six frames, so the second SetView below
  // falls in the middle of the first build.
  for (int i = 0; i < 55; ++i) Say(std::to_string(i));
  chat_->SetView();
  WaitUntil("the first rows", [this] { return rows() == ChatView::ParallelNum; });
  chat_->SetView();
  WaitForTabs();
  // Time for a build that was not given up to add its rows a second time.
  Run(0.5f);
  ASSERT_EQ(rows(), std::ssize(Stored(ChatMode::All)));
  for (int i = 0; i < rows(); ++i)
    EXPECT_EQ(Words(log().lines()[i]), Stored(ChatMode::All)[i]->text);
}

TEST_F(ChatTest, AFailedReadKeepsTheTabsOffAndAFailedSendKeepsTheRows) {
  const int shown = rows();
  // The fault is used up by one call: further down, a read succeeds after a refused one with
  // nothing reset. Refused calls are counted too, which is what lets Say return here.
  server().FailCall("/chat/write", sandbox::Fault::kRefusal);
  Say("とどかない");
  Dismiss(sandbox::kInjectedRefusal);
  EXPECT_EQ(rows(), shown);
  EXPECT_EQ(field().text(), "");

  // A line that could not even be sent comes back to the field.
  Play("network none");
  field().SetText("もういちど");
  // Tapped directly, because Say waits for the server's count to rise and without a network no
  // call gets there.
  Tap("送信");
  Wait("ネットワークに接続されていません。");
  EXPECT_EQ(field().text(), "もういちど") << "back at once, behind the dialog that says why";
  Tap("@dialogOk");
  Run(0.5f);
  EXPECT_EQ(field().text(), "もういちど");
  Play("network local");

  server().FailCall("/chat/get", sandbox::Fault::kRefusal);
  Tap("ドヴラ友のみ");
  Dismiss(sandbox::kInjectedRefusal);
  // Both tabs are off after the failed read, so WaitForTabs would not return here until the chat
  // is chosen again.
  EXPECT_FALSE(CanTap("全体"));
  EXPECT_FALSE(CanTap("ドヴラ友のみ"));
  // Choosing the chat again reads the all-players channel anew.
  chat_->SetView();
  WaitForTabs();
  EXPECT_EQ(chat_->currentMode(), ChatMode::All);
  EXPECT_TRUE(CanTap("ドヴラ友のみ"));

  // A line written after a failed read goes where the lines shown came from.
  server().FailCall("/chat/get", sandbox::Fault::kRefusal);
  Tap("ドヴラ友のみ");
  Dismiss(sandbox::kInjectedRefusal);
  Say("まだみんなに");
  // The stored log is checked as well as the row, since the row alone would not show which channel
  // the line was written to.
  EXPECT_EQ(Stored(ChatMode::All).back()->text, "まだみんなに");
  EXPECT_EQ(Words(log().lines().back()), "まだみんなに");
}

}  // namespace
}  // namespace dovra

namespace dovra {
namespace {

// Starts from the home screen with no chat open, so the first read of a channel is one that the
// test's own taps caused.
class ChatModeTest : public HomeTest {
 protected:
  int Calls(const std::string& path) { return server().CallCount(path); }
};

TEST_F(ChatModeTest, OpensOnAllPlayersReadAfreshAndLeavesTheFriendListAsItWas) {
  Tap("友だち");
  Wait("ログイン順");
  Tap("@btnRightMove");
  Wait("2/2");
  Tap("チャット");
  Wait("<size=80>X");
  EXPECT_EQ(Calls("/chat/get"), 1);
  EXPECT_FALSE(Visible("friendListView"));
  Tap("@tab1");
  Wait("友だちチャットだよ");

  Tap("@fraiendListModeButton");
  // The page turned to before the chat is still shown, and the count below stays at 1: coming back
  // from the chat does not load the list again.
  Wait("2/2");
  EXPECT_FALSE(Visible("chatView"));
  EXPECT_EQ(Calls("/friend/get_list"), 1);
  Tap("チャット");
  Wait("<size=80>おおきい</size>？");
  // One read for all players, one for the friends, and one more for all players on the return,
  // since the chat does not come back on the friends' channel.
  EXPECT_EQ(Calls("/chat/get"), 3);

  // A close from the chat opens next on the friends, loaded afresh.
  Tap("@closeButton");
  Run(0.5f);
  Tap("友だち");
  WaitUntil("the list read again", [this] { return Calls("/friend/get_list") == 2; });
  EXPECT_TRUE(Visible("friendListView"));
  EXPECT_FALSE(Visible("chatView"));
}

}  // namespace
}  // namespace dovra
