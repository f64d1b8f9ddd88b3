#include "platform/parallel_indices.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/processors.h"

namespace quillet::platform {

namespace {

// Threads kept for the whole process and handed each spread of work in turn. Starting a thread
// (its stack, its first memory, the system's own bookkeeping) costs about as much as reading a
// few rooms; a run spreads its work several times (the rooms read, checked, written, freed), and
// the same threads serve every time.
class WorkerPool {
 public:
  // Made once and never destroyed: the threads wait for work until the process ends, and the
  // end need not wake and join each of them first (nor can a spread made while other statics go
  // find the pool gone).
  static WorkerPool& Shared() {
    static WorkerPool* const pool = new WorkerPool();
    return *pool;
  }

  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() = delete;

  // Runs drain on the calling thread and on up to `helpers` of the pool's threads, and returns
  // once every one of them has returned. drain must take its work from a shared counter, so that
  // a helper that comes late finds nothing left and returns at once.
  void Run(std::size_t helpers, const std::function<void()>& drain) {
    // A spread from inside a spread, or from a second thread while one runs, is done by its
    // caller alone: the pool serves one at a time, and waiting for it could wait for ourselves.
    std::unique_lock<std::mutex> turn(runTurn_, std::try_to_lock);
    if (!turn.owns_lock() || insidePool_) {
      drain();
      return;
    }
    {
      const std::scoped_lock lock(mutex_);
      Grow(helpers);
      job_ = &drain;
      wanted_ = std::min(helpers, threads_);
    }
    wake_.notify_all();
    drain();
    std::unique_lock<std::mutex> lock(mutex_);
    wanted_ = 0;  // a helper not woken yet is not needed any more: the work is all taken
    finished_.wait(lock, [&] { return running_ == 0; });
    job_ = nullptr;
  }

 private:
  WorkerPool() = default;

  // Starts threads until there are `count`, as far as the system gives them. Called with mutex_
  // held.
  void Grow(std::size_t count) {
    try {
      while (threads_ < count) {
        std::thread([this] { Serve(); }).detach();
        ++threads_;
      }
    } catch (const std::system_error&) {
      // The system gives no more threads: those there and the caller do the work.
    }
  }

  void Serve() {
    insidePool_ = true;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return wanted_ > 0; });
      --wanted_;
      ++running_;
      const std::function<void()>* job = job_;
      lock.unlock();
      (*job)();
      lock.lock();
      if (--running_ == 0) {
        finished_.notify_all();
      }
    }
  }

  static thread_local bool insidePool_;

  std::mutex runTurn_;  // one spread at a time
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void()>* job_ = nullptr;
  std::size_t wanted_ = 0;   // helpers still to join the current spread
  std::size_t running_ = 0;  // helpers in it now
  std::size_t threads_ = 0;  // started, each waiting in Serve for the rest of the process
};

thread_local bool WorkerPool::insidePool_ = false;

}  // namespace

std::size_t ParallelThreadCount(std::size_t count, std::size_t limit, std::size_t jobsPerThread) {
  std::size_t threads = UsableProcessorCount();
  if (limit != 0) {
    threads = std::min(threads, limit);
  }
  const std::size_t share = std::max<std::size_t>(jobsPerThread, 1);
  return std::max<std::size_t>(std::min(threads, (count + share - 1) / share), 1);
}

void ForEachIndexInParallel(std::size_t count, std::size_t limit, std::size_t jobsPerThread,
                            const std::function<void(std::size_t)>& work) {
  const std::size_t threads = ParallelThreadCount(count, limit, jobsPerThread);
  if (threads == 1) {
    for (std::size_t index = 0; index < count; ++index) {
      work(index);
    }
    return;
  }
  // Each thread takes the next index still to do, so a slow room holds up no other.
  std::atomic<std::size_t> next{0};
  const std::function<void()> drain = [&]() noexcept {
    for (std::size_t index = next.fetch_add(1); index < count; index = next.fetch_add(1)) {
      work(index);
    }
  };
  WorkerPool::Shared().Run(threads - 1, drain);
}

}  // namespace quillet::platform
