/*
 * Follows a call from its address to the record made of its reply: Protocol builds the URL,
 * MakeHttpRequest adds the cookies of earlier replies, ReadReply judges a reply, and
 * CommunicationResponse parses the JSON. Protocol and GlobalData keep their state for the whole
 * process, so the fixture sets both up afresh. Tests start from a good reply and change the one or
 * two fields they are about.
 */
#include "net/wire.h"

#include <gtest/gtest.h>

#include "core/crypter.h"
#include "core/global_data.h"
#include "net/protocol.h"
#include "net/response/shop.h"
#include "net/response/startup.h"
#include "platform/crypto.h"
#include "support/test_device.h"

namespace dovra {
namespace {

using Kind = ReplyVerdict::Kind;
using Protocol::API;

constexpr std::string_view kBody = R"({"header":{"status":0,"time":"2030-01-02 03:04:05"}})";

class WireTest : public testing::Test {
 protected:
  // device_ is initialised before this body runs, so the device is already there when the global
  // state is loaded.
  WireTest() {
    GlobalData::Load();
    Protocol::Reset();
  }

  static Kind Read(const HttpReply& reply, bool enciphered = false) {
    CommunicationResponse response(
        {.url = "http://Game.example:8080/api//x", .UseCrypt = enciphered});
    return ReadReply(reply, response).kind;
  }

  TestDevice device_;
  HttpReply reply_{.status = 200, .content_type = "application/json; charset=utf-8", .body = kBody};
};

TEST_F(WireTest, CallsGoToTheFirstAddressUntilACheckNamesAWebAddress) {
  const std::string first = device_.device.config().first_api_address + "/monster/meal";
  response::MainCheck check;
  check.base_adress_api = "https://game.example/api/";
  // One address that isn't a web address rejects the whole check, so the good API address isn't
  // adopted either.
  check.base_adress_assets = "file:///etc/";
  EXPECT_FALSE(Protocol::SetURL(check));
  EXPECT_FALSE(Protocol::protocolInit());
  EXPECT_EQ(Protocol::GetURL(API::MonsterMeal), first);

  check.base_adress_assets = "http://assets.example/";
  EXPECT_TRUE(Protocol::SetURL(check));
  EXPECT_EQ(Protocol::GetURL(API::MonsterMeal), "https://game.example/api//monster/meal");
  // The path ends at its last slash, and the slash inside the query mustn't count.
  EXPECT_EQ(Protocol::GetURLPath(Protocol::GetURL(API::MonsterMeal) + "?a=/b"), "/api//monster/");

  // A check without addresses is accepted and leads back to the first address.
  EXPECT_TRUE(Protocol::SetURL({}));
  EXPECT_EQ(Protocol::GetURL(API::MonsterMeal), first);
}

TEST_F(WireTest, AReplysCookiesReplaceThoseOfItsHostAlone) {
  const auto sent_to = [](const char* url) {
    return MakeHttpRequest({.url = url}).headers.at(0).second;
  };
  reply_.set_cookie = "old=1";
  Read(reply_);
  reply_.set_cookie = "sid=0; path =/a=b ; HttpOnly; sid=7";
  Read(reply_);
  // The second reply drops "old" altogether. A pair is split at its first "=", its name is trimmed
  // but its value isn't, a repeated name keeps its place with the latest value, and a bare name
  // gains a "=".
  EXPECT_EQ(sent_to("https://game.example/other"), "sid=7; path=/a=b ; HttpOnly=");
  // The part before the @ is user information; the host is what follows, and it has no cookies.
  EXPECT_EQ(sent_to("http://game.example@evil.example/"), "");
}

TEST_F(WireTest, OnlyKnownDirectivesAreObeyedAndWhateverTheStatus) {
  // Empty, unlisted, half-numeric, wordy and overflowing directives all leave the reply a success.
  for (const char* ignored : {"", "1", "7x", "down", "99999999999999999999"}) {
    reply_.error = ignored;
    EXPECT_EQ(Read(reply_), Kind::kSuccess) << ignored;
  }
  EXPECT_EQ(GlobalData::NowTime(), DateTime(2030, 1, 2, 3, 4, 5));
  EXPECT_EQ(Read({.status = 503, .error = "7"}), Kind::kMaintenance);
}

TEST_F(WireTest, OnlyAnEncipheredBodyIsInflatedAndOnlyWhenThatIsApplied) {
  reply_.compression = "Applied";
  EXPECT_EQ(Read(reply_), Kind::kSuccess);

  GlobalData::SetRegisterData("auth", "salt");
  ASSERT_TRUE(GlobalData::SetLoginDate("2024-06-10 12:00:00"));
  // One stored DEFLATE block.
  const char size = kBody.size();
  // The bytes are the final-block mark, the length and its complement, low byte first: 52 gives 34
  // 00 CB FF in hex. The high byte is fixed at 0, so kBody must stay below 256 bytes.
  const std::string deflated =
      std::string{1, size, 0, static_cast<char>(~size), '\xff'} + std::string(kBody);
  const std::string body = platform::FromBase64(Crypter::EncryptAES(deflated, "0123456789abcdef"));
  reply_.body = body;
  reply_.session_id = platform::ToBase64("0123456789abcdef");
  EXPECT_EQ(Read(reply_, true), Kind::kSuccess);
  // The body is now deciphered but not inflated, and what remains isn't JSON.
  reply_.compression = "gzip";
  EXPECT_EQ(Read(reply_, true), Kind::kFailure);
}

TEST_F(WireTest, AReplyIsReadOnceAndAsOneKindOfRecord) {
  CommunicationResponse response({});
  EXPECT_EQ(response.GetResObject<response::MonyeResponse>(), nullptr);
  // A failed parse isn't remembered, so the same response can still be read once Json is good.
  response.Json = "{";
  EXPECT_EQ(response.GetResObject<response::MonyeResponse>(), nullptr);

  response.Json = R"({"money": {"zec": 5}})";
  const auto record = response.GetResObject<response::MonyeResponse>();
  EXPECT_EQ(record->money->zec, 5);
  // A copy shares the record already read, and asking for its base type gives the same object. A
  // type that doesn't fit gives null instead of a second parse.
  EXPECT_EQ(CommunicationResponse(response).GetResObject<response::MonyeResponse>(), record);
  EXPECT_EQ(response.GetResObject<ResponseBase>(), record);
  EXPECT_EQ(response.GetResObject<response::MainCheck>(), nullptr);
}

}  // namespace
}  // namespace dovra
