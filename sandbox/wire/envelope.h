#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "sandbox/game/date.h"
#include "sandbox/server.h"
#include "sandbox/wire/listener.h"

namespace sandbox {

// The wrapping of one call and its reply: enciphered with a session's key, or plain without one.
class Envelope {
 public:
  Envelope(Date now, std::string session_key) : now_(now), key_(std::move(session_key)) {}

  // The request's JSON object. Throws a Refusal when there is none.
  nlohmann::json Open(const Request& request) const;

  Response Success(nlohmann::json reply) const;
  Response Refuse(const std::string& message) const;
  Response Fail(Fault fault) const;

 private:
  Response Verdict(nlohmann::json reply, int status, const std::string& message) const;
  Response Directive(int http_status, int error, const std::string& message) const;
  Response Seal(std::string text) const;

  Date now_;
  std::string key_;
};

}  // namespace sandbox
