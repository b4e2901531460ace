/*
 * Passes made-up server replies through the client's whole reading path: ReadReply deciphers,
 * inflates and judges the reply, then its JSON is read as one of the response records. The input
 * chooses the record, the form of the body and, for raw replies, the headers. Apart from crashes,
 * it checks that the verdict and the status of the response agree.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "core/crypter.h"
#include "core/global_data.h"
#include "net/response/diary.h"
#include "net/response/gacha.h"
#include "net/response/item.h"
#include "net/response/mail.h"
#include "net/response/player.h"
#include "net/response/quest.h"
#include "net/response/shop.h"
#include "net/response/social.h"
#include "net/response/startup.h"
#include "net/wire.h"
#include "platform/crypto.h"
#include "support/test_device.h"

namespace dovra {
namespace {

// Sixteen characters, one AES block. The same value goes out as the session id and enciphers the
// body, so the two fit unless a raw reply replaces the header.
constexpr char kIv[] = "0123456789abcdef";

// ConsumeEnum needs kMaxValue, and values that run from 0 without gaps.
enum class Body { kPlain, kEnciphered, kDeflated, kRaw, kMaxValue = kRaw };

template <class... T>
void ReadAsOneOf(size_t choice, std::string_view json) {
  // One reader for each type in the pack, in the order given. The result is dropped, as text that
  // does not fit the type is a normal outcome.
  void (*const readers[])(std::string_view) = {
      [](std::string_view text) { TryReadJson<T>(text); }...};
  readers[choice % sizeof...(T)](json);
}

void ReadRecord(size_t choice, std::string_view json) {
  using namespace response;
  // With 17 types, a choice of 20 gives 20 % 17 = 3, which is DiaryBattleLog.
  ReadAsOneOf<AllDataResponse, ChatResponse, CollectionMonsterGetdata, DiaryBattleLog, DiaryGetData,
              FriendGetListData, FriendMischief, GachaGetLineUp, GachaPlay, MainCheck, MainLogin,
              MainRegister, MainStartup, MakeItemEnd, PostReceipData, QuestCheck, ShopGetData>(
      choice, json);
}

void Receive(FuzzedDataProvider& input) {
  static const TestDevice device;
  // Done once for the process, after the device is made, and kept for all later inputs.
  [[maybe_unused]] static const bool logged_in = [] {
    GlobalData::SetRegisterData("auth", "salt");
    return GlobalData::SetLoginDate("2024-06-10 12:00:00");
  }();

  // The order of these calls decides which bytes mean what, so changing it gives saved inputs
  // another meaning. The body takes all that remains and so comes last.
  const auto record = input.ConsumeIntegral<uint8_t>();
  const Body kind = input.ConsumeEnum<Body>();
  HttpReply reply{
      .status = 200, .content_type = "application/json", .session_id = platform::ToBase64(kIv)};
  // A raw body is not enciphered although the response expects it to be, and each header may be
  // replaced or left as it is.
  if (kind == Body::kRaw) {
    for (auto* header : {&reply.error, &reply.session_id, &reply.set_cookie, &reply.compression}) {
      if (input.ConsumeBool()) *header = input.ConsumeRandomLengthString(64);
    }
  }
  if (kind == Body::kDeflated) reply.compression = "applied";
  // Enciphered here, so that the fuzzer decides what the inflater and the JSON reader get.
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  const bool encipher = kind == Body::kEnciphered || kind == Body::kDeflated;
  // EncryptAES gives Base64, while the body carries the bytes themselves.
  const std::string body = encipher ? platform::FromBase64(Crypter::EncryptAES(bytes, kIv)) : bytes;
  reply.body = body;

  CommunicationResponse response({.url = "http://game.example/", .UseCrypt = kind != Body::kPlain});
  const bool success = ReadReply(reply, response).kind == ReplyVerdict::Kind::kSuccess;
  if (success != (response.Status == CommunicationStatus::OK)) std::abort();
  // A bare payload is read too, which spares the fuzzer from finding the envelope first.
  ReadRecord(record, success ? response.Json : bytes);
}

}  // namespace
}  // namespace dovra

// Whatever the server sends ends as a success or a failure, never as a crash or an exception.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  dovra::Receive(input);
  return 0;
}
