#include "sandbox/wire/envelope.h"

#include "sandbox/game/json.h"
#include "sandbox/game/refusal.h"
#include "sandbox/wire/cipher.h"

namespace sandbox {
namespace {

constexpr int kRefused = 400;
constexpr std::size_t kCompressFrom = 1024;

}  // namespace

Json Envelope::Open(const Request& request) const {
  std::optional<std::string> text = request.payload;
  if (text && !key_.empty()) {
    const auto ciphertext = FromBase64(*text);
    const auto iv = FromBase64(request.session_id);
    text = ciphertext && iv ? Decipher(*ciphertext, key_, *iv) : std::nullopt;
  }
  Json json = Json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  Require(json.is_object(), kMalformed);
  return json;
}

Response Envelope::Success(Json reply) const { return Verdict(std::move(reply), 0, ""); }

Response Envelope::Refuse(const std::string& message) const {
  return Verdict(Json::object(), kRefused, message);
}

Response Envelope::Fail(Fault fault) const {
  constexpr char kUnderMaintenance[] = "メンテナンス中です。";
  Response response = Refuse(kInjectedRefusal);
  switch (fault) {
    case Fault::kSilence:
      response.delivery = Response::Delivery::kNever;
      break;
    case Fault::kCutOff:
      response.delivery = Response::Delivery::kCutOff;
      break;
    case Fault::kHttpStatus:
      response.status = 500;
      break;
    case Fault::kNoContentType:
      return {};
    case Fault::kNotJson:
      return {.content_type = "text/html", .body = "<html><body>Bad gateway</body></html>"};
    case Fault::kNoSessionId:
      response.headers.erase("SESSION_ID");
      break;
    case Fault::kSessionTimeout:
      return Directive(200, 6, "セッションの有効期限が切れました。");
    case Fault::kMaintenance:
      return Directive(503, 7, kUnderMaintenance);
    case Fault::kMaintenanceLogin:
      return Directive(503, 9, kUnderMaintenance);
    case Fault::kMaintenanceOver:
      return Directive(200, 105, "メンテナンスを行いました。");
    case Fault::kRefusal:
    case Fault::kHollow:  // of a plain call, which is never done hollow
      break;
    case Fault::kUndecipherable:
      response.body = Sha256(response.body);
      break;
    case Fault::kNoEnvelope:
      return Seal(R"({"last_activity":0})");
    case Fault::kNoToken:
      return Success({{"login_date", now_}});
  }
  return response;
}

Response Envelope::Verdict(Json reply, int status, const std::string& message) const {
  reply["header"] = {{"status", status}, {"message", message}, {"time", now_}};
  reply["last_activity"] = 0;
  return Seal(reply.dump());
}

Response Envelope::Directive(int http_status, int error, const std::string& message) const {
  Response response = Verdict(Json::object(), error, message);
  response.status = http_status;
  response.headers["error"] = std::to_string(error);
  return response;
}

Response Envelope::Seal(std::string text) const {
  Response response{.content_type = "application/json; charset=utf-8"};
  if (!key_.empty()) {
    if (text.size() >= kCompressFrom) {
      text = Deflate(text);
      response.headers["COMPRESSION"] = "applied";
    }
    const std::string iv = RandomBytes(kBlockSize);
    text = Encipher(std::move(text), key_, iv);
    response.headers["SESSION_ID"] = ToBase64(iv);
  }
  response.body = std::move(text);
  return response;
}

}  // namespace sandbox
