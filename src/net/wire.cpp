/*
 * Turns a call's settings into an HTTP request and judges the reply that comes back.
 * MakeHttpRequest adds the cookie and session headers and enciphers the form value if asked. On
 * the way back, HttpReply::Of picks out the headers, and ReadReply tests them in a fixed order
 * before ReadBody deciphers and parses the body. The session token and cookies are shared state in
 * Protocol, and the server's time goes to GameClock.
 */
#include "net/wire.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/crypter.h"
#include "core/game_clock.h"
#include "net/protocol.h"

namespace dovra {
namespace {

using Kind = ReplyVerdict::Kind;
using Status = CommunicationStatus;

constexpr char DEF_HEADER_KEY_SESSION_COOKIE[] = "Cookie";
constexpr char DEF_HEADER_KEY_SESSION_TOKEN[] = "session-token";
constexpr char DEF_HEADER_KEY_SESSION_ID[] = "session-id";

// Nothing for a value that is no number or asks nothing of the client.
std::optional<ReplyVerdict> ReadDirective(std::string_view value) {
  int number = 0;
  const char* const end = value.data() + value.size();
  // The parse has to reach the end of the text: for 12x it stops at the x, and nothing is
  // returned.
  if (std::from_chars(value.data(), end, number).ptr != end) return {};

  switch (static_cast<ResponseHeaderError>(number)) {
    case ResponseHeaderError::SessionTimeoutError:
      return ReplyVerdict{Kind::kSessionTimeout};
    case ResponseHeaderError::Maintenance:
    case ResponseHeaderError::MaintenanceLoginError:
      return ReplyVerdict{Kind::kMaintenance,
                          "メンテナンス中です。\n完了までしばらくお待ちください。"};
    case ResponseHeaderError::FrontMaintenanceID:
      return ReplyVerdict{Kind::kMaintenance,
                          "メンテナンスを行いました。\n再度ログインしてください。"};
    default:
      return {};
  }
}

bool IsCompressed(const HttpReply& reply) {
  // The parameter is an unsigned char because tolower is undefined for negative values other than
  // EOF. Only the header's side is lowered, so Applied matches and an absent header counts as not
  // compressed.
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return reply.compression &&
         std::ranges::equal(*reply.compression, std::string_view("applied"), {}, lower);
}

// Throws a DataError for a body that cannot be read.
ReplyVerdict ReadBody(const HttpReply& reply, CommunicationResponse& response) {
  std::string json =
      response.ComSetting.UseCrypt
          ? Crypter::DecryptAES(reply.body, reply.session_id.value_or(""), IsCompressed(reply))
          : Crypter::ConvertBytsToString(reply.body);
  const std::optional<Header> header = ReadJson<ResponseBase>(json).header;
  if (!header) throw DataError("it has no header");

  // Stored only once the header has been found, so a body that throws leaves the response's text
  // as it was.
  response.Json = std::move(json);
  // Comes before the status test, so a refused call still sets the clock.
  GameClock::SetServerTime(header->time);
  if (header->status != 0) {
    response.Status = Status::Error;
    return {Kind::kFailure, header->message, header->status};
  }
  response.Status = Status::OK;
  return {Kind::kSuccess};
}

}  // namespace

platform::HttpRequest MakeHttpRequest(const ComSetting& setting) {
  platform::HttpRequest request{.url = setting.url};
  request.headers.emplace_back(DEF_HEADER_KEY_SESSION_COOKIE,
                               Protocol::GetCookieString(Protocol::GetURLDomain(setting.url)));
  if (!Protocol::SessionToken().empty()) {
    request.headers.emplace_back(DEF_HEADER_KEY_SESSION_TOKEN, Protocol::SessionToken());
  }
  std::string value = setting.post;
  if (setting.UseCrypt) {
    // The cipher takes the iv as generated, while the header carries its Base64 form.
    const std::string iv = Crypter::GenerateIv();
    value = Crypter::EncryptAES(value, iv);
    request.headers.emplace_back(DEF_HEADER_KEY_SESSION_ID, Crypter::ConvertBase64String(iv));
  }
  // The form has this one field whether or not the value was enciphered.
  request.form = {{"p", std::move(value)}};
  return request;
}

HttpReply HttpReply::Of(const platform::HttpTransfer& transfer) {
  // The body member is a view and owns no bytes, so whatever it points into must outlive the
  // reply.
  return {.status = transfer.status(),
          .error = transfer.Header("error"),
          .content_type = transfer.Header("CONTENT-TYPE"),
          .session_id = transfer.Header("SESSION_ID"),
          .set_cookie = transfer.Header("SET-COOKIE"),
          .compression = transfer.Header("COMPRESSION"),
          .body = transfer.body()};
}

ReplyVerdict Failure(CommunicationResponse& response, Status status, std::string message) {
  response.Status = status;
  // The refusal stays 0, which tells these failures from a refusal by the server, whose nonzero
  // status is passed on.
  return {Kind::kFailure, std::move(message)};
}

ReplyVerdict ReadReply(const HttpReply& reply, CommunicationResponse& response) {
  // A directive holds whatever the status code is.
  if (reply.error) {
    // Returns before anything is written to the response, so its status stays as the caller left
    // it.
    if (const auto directive = ReadDirective(*reply.error)) return *directive;
  }
  if (reply.status != 200) {
    return Failure(response, Status::WWWError,
                   fmt::format("Httpステータスコードエラーです。\n code[{0}]", reply.status));
  }
  if (!reply.content_type) {
    return Failure(response, Status::NoContentTypeError, "ヘッダにCONTENT-TYPEがありません。");
  }
  // A search rather than an equality test, so that application/json; charset=utf-8 passes too.
  if (reply.content_type->find("application/json") == std::string::npos) {
    return Failure(response, Status::NoContentJasonError, "CONTENT-TYPEがjsonではありません。");
  }
  if (response.ComSetting.UseSession && !reply.session_id) {
    return Failure(response, Status::NoIvError, "ヘッダにsession_idがありません。");
  }
  // Cookies are taken only from a reply that passed the tests above, but before the body is read,
  // so they stay even if the body fails.
  if (reply.set_cookie) {
    Protocol::SetCookie(*reply.set_cookie, Protocol::GetURLDomain(response.ComSetting.url));
  }
  try {
    return ReadBody(reply, response);
  } catch (const DataError& error) {
    LogError("The reply from {0} cannot be read: {1}", response.ComSetting.url, error.what());
    return Failure(response, Status::Error, "サーバーからの応答を読み込めませんでした。");
  }
}

}  // namespace dovra
