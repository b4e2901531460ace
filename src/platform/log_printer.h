#pragma once

#include "platform/log.h"

namespace dovra {

// Prints errors and warnings, or with `verbose` every line, for as long as the token is held.
[[nodiscard]] inline std::shared_ptr<void> PrintLog(bool verbose) {
  return SubscribeToLog([verbose](const LogLine& line) {
    if (verbose || line.type != LogType::Log) fmt::print(stderr, "{}\n", line.message);
  });
}

}  // namespace dovra
