#pragma once

#include "platform/device.h"
#include "sandbox/server.h"

namespace dovra {

// A sandbox of the sample content whose clock is the device's, so that no test depends on the hour
// at which it runs: the game clock follows the server's time.
inline sandbox::Options TestSandboxOptions() {
  return {.content_dir = DOVRA_CONTENT_DIR,
          .clock = [] { return (platform::Now() - DateTime(1970, 1, 1)).whole_seconds(); }};
}

}  // namespace dovra
