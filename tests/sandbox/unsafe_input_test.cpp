/*
 * Sends a logged-in player's requests with numbers, texts and bytes that the server must turn
 * down, and checks after each that nothing on the server changed. Most go through
 * ExpectRefusedAlone, which compares dumps of the whole server; bytes that a Json value cannot
 * send are written by hand and compared in the test itself.
 */
#include "sandbox/social_test.h"

namespace sandbox {
namespace {

// Adding or subtracting it leaves the low 32 bits alone: kWrap + 1 cut to an int is 1, a plausible
// id.
constexpr std::int64_t kWrap = std::int64_t{1} << 32;  // a number that a narrowing to int drops

class UnsafeInputTest : public SocialTest {
 protected:
  // The base class has already logged the player in, so both ids can be read from the account
  // here.
  UnsafeInputTest() : monster(MonsterId(0)), room(Load()["room_data"][0]["id"]) {}

  int monster;
  int room;
};

TEST_F(UnsafeInputTest, ANumberThatDoesNotFitItsFieldIsMalformed) {
  // Only the id is out of range; cut to an int it would be 1.
  const Json furniture = {
      {"id", kWrap + 1},
      {"placement", {{"room_id", room}, {"position", {{"x", 1}, {"y", 1}}}, {"direction", 0}}}};
  // Many values would pass if converted loosely: monster + 0.0 equals an id the player owns, and
  // only its type gives it away. The two limits are one step outside an int.
  const struct {
    const char* what;
    const char* path;
    Json request;
  } kCases[] = {
      {"past the most", "/monster/play", {{"user_monster_id", 2147483648LL}}},
      {"below the least", "/monster/play", {{"user_monster_id", -2147483649LL}}},
      {"one that wraps to an own monster", "/monster/play", {{"user_monster_id", monster - kWrap}}},
      {"in a list", "/monster/set_summon", {{"user_monster_id", {monster + kWrap}}}},
      {"a float in a list", "/monster/set_summon", {{"user_monster_id", {monster + 0.0}}}},
      {"a count that wraps",
       "/shop/buy_zec",
       {{"mst_shop_id", 1}, {"item_type", 1}, {"num", kWrap + 1}}},
      {"a float in a nested record",
       "/monster/add_exp",
       {{"user_monster_id", monster}, {"stack_items", {{{"mst_item_id", kBread}, {"num", 1.0}}}}}},
      {"a piece of a layout",
       "/room/change_layout",
       {{"item_data", {{"furnitureItemData", {furniture}}, {"stackItemData", Json::array()}}},
        {"room_data", Json::array()}}},
      {"a float for a whole coordinate",
       "/room/enhances",
       {{"mst_item_id", 1}, {"x", 1.5}, {"y", 0}, {"z", 0}}},
      {"a bool for a number", "/quest/accept", {{"quest_id", true}, {"mst_quest_id", 1}}},
      {"a text for a number",
       "/post/send_zec",
       {{"user_id", Other(kSakura)}, {"mes", "やあ"}, {"zec", "700"}}},
      {"an exponent",
       "/post/send_zec",
       {{"user_id", Other(kSakura)}, {"mes", "やあ"}, {"zec", 7e2}}},
      {"a product that wraps",
       "/receipt/verify_android",
       {{"mst_product_id", 4 + kWrap}, {"signed_data", "{}"}, {"signature", ""}}},
      {"a number for a flag", "/option/friend_search", {{"status", 1}}},
      {"a number for a text", "/chat/write", {{"type", 0}, {"text", 5}, {"request_time", ""}}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    // The fragment belongs to the message for malformed requests, so a refusal by a game rule,
    // such as too little money, does not pass.
    ExpectRefusedAlone(test.path, test.request, "形式");
  }
}

TEST_F(UnsafeInputTest, ATextThatOthersSeeHoldsNothingHiddenOrTurning) {
  // Takes the request by value, so the shared table entry stays as it is for the next text.
  const auto with = [](Json request, const char* key, const std::string& text) {
    request[key] = text;
    return request;
  };
  // The key names the field that receives the text, and the reason is a fragment of that call's
  // own message.
  const struct {
    const char* path;
    Json request;
    const char* key;
    const char* reason;
  } kCalls[] = {
      {"/player/make", {{"style_id", 1}}, "name", "名前"},
      {"/player/rename", Json::object(), "name", "名前"},
      {"/monster/rename", One(monster), "name", "使えません"},
      {"/room/change_name", {{"room_id", room}}, "name", "使えません"},
      {"/option/set_comment", {{"comment_id", 1}}, "message", "コメント"},
      {"/chat/write", {{"type", 0}, {"request_time", ""}}, "text", "入力禁止"},
      {"/post/send_zec", {{"user_id", Other(kSakura)}, {"zec", 1}}, "mes", "入力禁止"},
  };
  // All of these are valid UTF-8, so they get past decoding and have to be refused for the
  // characters themselves.
  const std::string kTexts[] = {
      "ab\tc",               // C0
      "ab\x7f",              // DEL
      "a\u0080b",            // C1
      "a\u009Bb",            // C1
      "\u202Eけみ",          // a turn of direction
      "\u2066けみ\u2069",    // an isolate
      "\u200B\u200C\u200D",  // nothing but characters of no width
      "\uFEFF \u3000",       // nor with blanks
  };

  // Seven calls with eight texts each make 56 refusals.
  for (const auto& call : kCalls) {
    for (const std::string& text : kTexts) {
      ExpectRefusedAlone(call.path, with(call.request, call.key, text), call.reason);
    }
  }
}

TEST_F(UnsafeInputTest, BytesThatAreNotUtf8AreMalformed) {
  // The last one is plain ASCII on the wire and turns into a lone surrogate only when the JSON
  // escape is read.
  for (const std::string& text : {std::string("\xFF"), std::string("\xC0\xAF"),  // overlong "/"
                                  std::string("\xED\xA0\x80"),                   // a surrogate
                                  std::string(R"(\ud800)")}) {                   // an escaped one
    const std::string before = server->Dump();
    // Put together by hand because Json::dump throws on invalid UTF-8 and would never send it.
    const std::string request = R"({"name":")" + text + R"("})";
    EXPECT_EQ(client.Decode(client.SendText("/player/rename", request))["header"]["message"],
              "リクエストの形式が正しくありません。");
    EXPECT_EQ(server->Dump(), before);
  }
}

}  // namespace
}  // namespace sandbox
