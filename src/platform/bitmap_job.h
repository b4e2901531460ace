#pragma once

#include <functional>
#include <memory>

#include "platform/bitmap.h"

namespace dovra::platform {

// A bitmap that is being made on one of a few shared threads, the latest job first. Dropping a job
// never waits, and one that has not begun by then is not made at all. The program's exit waits for
// those that have begun.
class BitmapJob {
 public:
  // Each holds several copies of a picture while it works, so their number bounds that memory.
  static constexpr int kThreads = 3;

  // `source` may share nothing that changes with the main thread.
  explicit BitmapJob(std::function<Bitmap()> source);

  bool done() const;
  // Waits for the bitmap, and throws what its source threw. Only once.
  Bitmap Take();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace dovra::platform
