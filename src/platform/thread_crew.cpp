#include "platform/thread_crew.h"

#include <system_error>

namespace quillet::platform {

ThreadCrew::ThreadCrew(std::size_t members) {
  if (members > 1) {
    helpers_.reserve(members - 1);
  }
  try {
    for (std::size_t member = 1; member < members; ++member) {
      helpers_.emplace_back([this, member] { Serve(member); });
    }
  } catch (const std::system_error&) {
    // The system gives no more threads: those running and the calling one do the work.
  }
}

ThreadCrew::~ThreadCrew() {
  {
    const std::scoped_lock lock(guard_);
    ending_ = true;
  }
  roundStarted_.notify_all();
  // The jthreads join as they go.
}

void ThreadCrew::RunRound(const std::function<void(std::size_t)>& work) {
  if (helpers_.empty()) {
    work(0);
    return;
  }
  {
    const std::scoped_lock lock(guard_);
    work_ = &work;
    busy_ = helpers_.size();
    ++round_;
  }
  roundStarted_.notify_all();
  work(0);
  std::unique_lock lock(guard_);
  roundEnded_.wait(lock, [this] { return busy_ == 0; });
  work_ = nullptr;
}

void ThreadCrew::Serve(std::size_t member) {
  std::size_t done = 0;  // the rounds this thread has taken part in
  std::unique_lock lock(guard_);
  for (;;) {
    roundStarted_.wait(lock, [&] { return ending_ || round_ != done; });
    if (round_ == done) {
      return;  // ending, and no round left to take part in
    }
    done = round_;
    const std::function<void(std::size_t)>& work = *work_;
    lock.unlock();
    work(member);
    lock.lock();
    if (--busy_ == 0) {
      roundEnded_.notify_one();
    }
  }
}

}  // namespace quillet::platform
