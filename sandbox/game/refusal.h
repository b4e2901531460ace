#pragma once

#include <stdexcept>

namespace sandbox {

// Ends a call without changing anything. The client shows the message to the player.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr char kMalformed[] = "リクエストの形式が正しくありません。";

inline void Require(bool condition, const char* message) {
  if (!condition) throw Refusal(message);
}

}  // namespace sandbox
