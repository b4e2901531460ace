#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/communication_response.h"
#include "platform/http.h"

// How a call looks on the wire, and what its reply means.

namespace dovra {

// The POST for a call. Throws a DataError when it is to be enciphered and there is no session key.
platform::HttpRequest MakeHttpRequest(const ComSetting& setting);

// The parts of an HTTP reply that the protocol gives a meaning to.
struct HttpReply {
  static HttpReply Of(const platform::HttpTransfer& transfer);

  int64_t status = 0;
  std::optional<std::string> error;
  std::optional<std::string> content_type;
  std::optional<std::string> session_id;
  std::optional<std::string> set_cookie;
  std::optional<std::string> compression;
  std::string_view body;
};

// What the queue has to do about an exchange.
struct ReplyVerdict {
  enum class Kind { kSuccess, kFailure, kSessionTimeout, kMaintenance };

  Kind kind = Kind::kFailure;
  std::string message;  // for the player
  int refusal = 0;      // the envelope's status, when the server refused the call
};

// Marks the response as failed.
ReplyVerdict Failure(CommunicationResponse& response, CommunicationStatus status,
                     std::string message);

// Tests the reply and fills the response's status and text. Its cookies and its time are taken.
ReplyVerdict ReadReply(const HttpReply& reply, CommunicationResponse& response);

}  // namespace dovra
