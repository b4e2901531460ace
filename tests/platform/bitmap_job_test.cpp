/*
 * Fills the worker threads with jobs that block, then queues two more, one kept and one dropped.
 * Latch and promise fix the order of events, so the test needs no sleeps.
 */
#include "platform/bitmap_job.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>

namespace dovra::platform {
namespace {

TEST(BitmapJob, FewRunAtOnceAndADroppedOneIsNeitherWaitedForNorBegun) {
  struct Shared {
    std::latch begun{BitmapJob::kThreads};
    std::promise<void> finish;
    // Taken from the promise, which must therefore be declared first.
    std::shared_future<void> finished = finish.get_future();
    std::atomic<int> made = 0;
  };
  const auto shared = std::make_shared<Shared>();
  std::vector<BitmapJob> jobs;
  for (int i = 0; i < BitmapJob::kThreads; ++i) {
    jobs.emplace_back([shared, finished = shared->finished] {
      shared->begun.count_down();
      // The limit lets a failing test end instead of hanging.
      finished.wait_for(std::chrono::seconds(10));
      ++shared->made;
      return Bitmap();
    });
  }
  shared->begun.wait();

  BitmapJob kept([] { return Bitmap(3, 2); });
  const auto too_late = std::make_shared<std::atomic<bool>>();
  jobs.emplace_back([too_late] {
    *too_late = true;
    return Bitmap();
  });
  jobs.clear();
  // Still 0, so dropping the running jobs did not wait for them.
  EXPECT_EQ(shared->made, 0);
  EXPECT_FALSE(kept.done());

  shared->finish.set_value();
  EXPECT_EQ(kept.Take().width, 3);
  EXPECT_FALSE(*too_late);
  // The dropped job's function is destroyed too, which leaves the test's own pointer as the last.
  EXPECT_EQ(too_late.use_count(), 1);
}

}  // namespace
}  // namespace dovra::platform
