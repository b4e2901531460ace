#include "platform/bitmap_job.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace dovra::platform {

struct BitmapJob::State {
  std::packaged_task<Bitmap()> task;
  std::future<Bitmap> bitmap = task.get_future();
};

namespace {

class Workers {
 public:
  Workers() {
    for (std::jthread& thread : threads_) {
      thread = std::jthread([this](std::stop_token stop) { Work(stop); });
    }
  }

  // Only the jobs that have begun are waited for.
  ~Workers() {
    const std::lock_guard lock(mutex_);
    waiting_.clear();
  }

  void Add(std::weak_ptr<BitmapJob::State> job) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
    wake_.notify_one();
  }

 private:
  void Work(const std::stop_token& stop) {
    while (const auto job = Next(stop)) job->task();
  }

  // Null when it is time to stop.
  std::shared_ptr<BitmapJob::State> Next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    std::shared_ptr<BitmapJob::State> job;
    while (!job && wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
      job = waiting_.back().lock();
      waiting_.pop_back();
    }
    return job;
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<std::weak_ptr<BitmapJob::State>> waiting_;
  std::jthread threads_[BitmapJob::kThreads];  // last, so that they end before the rest goes
};

}  // namespace

BitmapJob::BitmapJob(std::function<Bitmap()> source)
    : state_(std::make_shared<State>(std::packaged_task<Bitmap()>(std::move(source)))) {
  static Workers workers;
  workers.Add(state_);
}

bool BitmapJob::done() const {
  return state_->bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Bitmap BitmapJob::Take() { return state_->bitmap.get(); }

}  // namespace dovra::platform
