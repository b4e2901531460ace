/*
 * Checks reading and writing of two chat channels through the client's calls. A reply carries the
 * lines newer than the cursor sent, and a request_time that serves as the cursor of a later call;
 * an empty cursor asks for the latest lines. The tests set cursors aside and send them again after
 * more lines have come, so the point at which each is taken matters. Moving now forward lets
 * friends' lines arrive.
 */
#include "sandbox/sandbox_test.h"
#include "sandbox/social_test.h"

namespace sandbox {
namespace {

class ChatTest : public SocialTest {
 protected:
  Json Get(int channel, const std::string& cursor) {
    return client.Call("/chat/get", {{"type", channel}, {"request_time", cursor}})["chat_data"];
  }
  Json Write(int channel, const std::string& text, const std::string& cursor) {
    return client.Call("/chat/write",
                       {{"type", channel}, {"text", text}, {"request_time", cursor}})["chat_data"];
  }
  static Json Texts(const Json& data) {
    Json texts = Json::array();
    for (const Json& line : data["logs"]) texts.push_back(line["text"]);
    return texts;
  }
};

TEST_F(ChatTest, EachChannelAnswersAfterItsOwnCursorOldestFirst) {
  const Json all = Get(0, "");
  ASSERT_GE(all["logs"].size(), 5u);
  EXPECT_EQ(all["logs"][0]["text"], "はじめまして！");
  EXPECT_EQ(all["logs"][2]["text"], "<size=80>おおきい</size>？");
  EXPECT_EQ(all["logs"][2]["name"], "<size=80>X");
  const Json friends = Get(1, "");
  EXPECT_EQ(Texts(friends)[0], "友だちチャットだよ");

  // Two lines of the same second each come once, and the reply to a write holds the writer's.
  std::string cursor = all["request_time"];
  const Json first = Write(0, "やあ", cursor);
  EXPECT_EQ(Texts(first), Json::array({"やあ"}));
  EXPECT_TRUE(first["logs"][0]["my_flg"]);
  EXPECT_EQ(first["logs"][0]["user_id"], me);
  const Json second = Write(0, "またね", first["request_time"]);
  EXPECT_EQ(Texts(second), Json::array({"またね"}));
  EXPECT_EQ(Get(0, second["request_time"])["logs"], Json::array());
  // The first cursor still works after two writes: a reply uses up no lines, so both come back.
  EXPECT_EQ(Texts(Get(0, cursor)), Json::array({"やあ", "またね"}));
  // A cursor that the sandbox never gave starts afresh.
  EXPECT_EQ(Get(0, "99999")["logs"].size(), Get(0, "")["logs"].size());
  // The friends' channel has its own lines.
  EXPECT_EQ(Get(1, friends["request_time"])["logs"], Json::array());

  // A friend writes now and then, on the sandbox's clock.
  cursor = second["request_time"];
  // Six minutes bring one friend's line to each channel, so the cursors taken before now yield one
  // line apiece.
  now += 6 * 60;
  const Json later = Get(0, cursor);
  ASSERT_EQ(later["logs"].size(), 1u);
  EXPECT_EQ(later["logs"][0]["user_id"], Other(Seed(1)));
  EXPECT_FALSE(later["logs"][0]["my_flg"]);
  EXPECT_EQ(Get(1, friends["request_time"])["logs"].size(), 1u);
}

TEST_F(ChatTest, AFirstLookGetsTheLatestHundredAndStrangersStayOutOfTheFriendsChannel) {
  int them = 0;
  TinyClient stranger = Newcomer(&them);
  stranger.Call("/chat/write", {{"type", 1}, {"text", "ひみつ"}, {"request_time", ""}});
  EXPECT_EQ(Get(1, "")["logs"].size(), 3u);
  const std::string before = Get(0, "")["request_time"];
  // The texts are the numbers 0 to 119, so the latest hundred start at 120 - 100 = 20. The cursor
  // in before precedes them all, so reading from it shows that 0 to 19 are gone, not just left out
  // of a first look.
  for (int i = 0; i < 120; ++i) Write(0, std::to_string(i), "");
  const Json all = Get(0, "");
  ASSERT_EQ(all["logs"].size(), 100u);
  EXPECT_EQ(all["logs"][0]["text"], "20");
  EXPECT_EQ(all["logs"][99]["text"], "119");
  // The channel keeps no more than that, and the other keeps its own.
  EXPECT_EQ(Get(0, before)["logs"], all["logs"]);
  EXPECT_EQ(Get(1, "")["logs"].size(), 3u);
}

TEST_F(ChatTest, ALineOutsideTheLimitsIsRefused) {
  const std::string sixty(60, 'a');
  Write(0, sixty, "");
  // Kana count as two: 30 letters and 15 kana make 30 + 15 * 2 = 60, just allowed. The refused row
  // with 29 + 2 letters comes to 61.
  Write(0, std::string(30, 'a') + "あいうえおかきくけこさしすせそ", "");
  // A row breaks one rule at a time, so the reason shows which check refused it. A cursor that is
  // no number is refused, while the unknown number 99999 above is accepted.
  const struct {
    int channel;
    std::string text;
    std::string cursor;
    const char* reason;
  } kRefusals[] = {
      {0, sixty + "a", "", "オーバー"},
      {0, std::string(29, 'a') + "あいうえおかきくけこさしすせそ" + "a" + "a", "", "オーバー"},
      {0, "", "", "入力禁止"},
      {0, "　 ", "", "入力禁止"},
      {0, "\u00A0\u2003", "", "入力禁止"},
      {0, "a\\b", "", "入力禁止"},
      {0, "😀", "", "入力禁止"},
      {1, "改行\nあり", "", "入力禁止"},
      {2, "やあ", "", "形式"},
      {0, "やあ", "きのう", "形式"},
  };
  for (const auto& refusal : kRefusals) {
    ExpectRefusedAlone(
        "/chat/write",
        {{"type", refusal.channel}, {"text", refusal.text}, {"request_time", refusal.cursor}},
        refusal.reason);
  }
}

}  // namespace
}  // namespace sandbox
