#include "sandbox/wire/connection_threads.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sandbox {
namespace {

// Connections served at once; one past them waits for one of them to end.
constexpr std::size_t kMostConnections = 256;

// A thread that is done waits for the next connection; a new one is made only when more
// connections wait than threads.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (tasks_.size() > waiting_ && threads_.size() < kMostConnections) {
      threads_.emplace_back([this] { Work(); });
    } else {
      woken_.notify_one();
    }
  }

  void shutdown() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      woken_.notify_all();
    }
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++waiting_;
      woken_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      --waiting_;
      // Those that wait are served even when stopping, since each task closes its connection.
      if (tasks_.empty()) return;
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable woken_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  std::size_t waiting_ = 0;
  bool stopping_ = false;
};

}  // namespace

void ServeEachConnectionApart(httplib::Server& server, std::chrono::milliseconds read_timeout) {
  server.new_task_queue = [] { return new ConnectionThreads; };
  server.set_read_timeout(read_timeout);
  // One that sends nothing at all is dropped after the same time.
  server.set_keep_alive_timeout(
      std::max<time_t>(1, std::chrono::ceil<std::chrono::seconds>(read_timeout).count()));
}

}  // namespace sandbox
