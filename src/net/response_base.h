#pragma once

#include <optional>
#include <string>

namespace dovra {

struct Header {
  int status = 0;       // 0 unless the server refused the call
  std::string message;  // why it did, for the player
  std::string time;     // the server's clock

  void Fields(auto& field) {
    field("status", status);
    field("message", message);
    field("time", time);
  }
};

// The envelope of every reply. In the records derived from it, a record or list that the reply
// lacks is an empty optional.
struct ResponseBase {
  std::optional<Header> header;
  int last_activity = 0;

  void Fields(auto& field) {
    field("header", header);
    field("last_activity", last_activity);
  }
};

}  // namespace dovra
