#pragma once

#include <stdexcept>

namespace dovra::platform {

// The game cannot start. The message is one line that tells the person what to do about it.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dovra::platform
