#include "platform/thread_crew.h"

#include <algorithm>
#include <system_error>

#include "platform/processors.h"

namespace quillet::platform {

ThreadCrew::ThreadCrew(std::size_t members) {
  Grow(members);
}

ThreadCrew::~ThreadCrew() {
  {
    const std::scoped_lock lock(guard_);
    ending_ = true;
  }
  roundStarted_.notify_all();
  // The jthreads join as they go.
}

void ThreadCrew::Grow(std::size_t members) {
  if (members <= Members()) {
    return;
  }
  helpers_.reserve(members - 1);
  try {
    for (std::size_t member = Members(); member < members; ++member) {
      // A thread that joins takes part from the next round on.
      const std::scoped_lock lock(guard_);
      helpers_.emplace_back([this, member, rounds = round_] { Serve(member, rounds); });
    }
  } catch (const std::system_error&) {
    // The system gives no more threads: those running and the calling one do the work.
  }
}

void ThreadCrew::RunRound(const std::function<void(std::size_t)>& work, std::size_t members) {
  if (members <= 1 || helpers_.empty()) {
    work(0);
    return;
  }
  {
    const std::scoped_lock lock(guard_);
    work_ = &work;
    takingPart_ = members;
    open_ = true;
    ++round_;
  }
  roundStarted_.notify_all();
  work(0);
  // The calling thread has taken whatever was left: a member that has not come yet (a busy
  // machine may not run it for a while) is not waited for, one at work is.
  std::unique_lock lock(guard_);
  open_ = false;
  roundEnded_.wait(lock, [this] { return atWork_ == 0; });
  work_ = nullptr;
}

void ThreadCrew::Serve(std::size_t member, std::size_t roundsBefore) {
  std::size_t seen = roundsBefore;  // the rounds this thread has seen
  std::unique_lock lock(guard_);
  for (;;) {
    roundStarted_.wait(lock, [&] { return ending_ || round_ != seen; });
    if (round_ == seen) {
      return;  // ending, and no round left to take part in
    }
    seen = round_;
    if (!open_ || member >= takingPart_) {
      continue;
    }
    ++atWork_;
    const std::function<void(std::size_t)>& work = *work_;
    lock.unlock();
    work(member);
    lock.lock();
    if (--atWork_ == 0 && !open_) {
      roundEnded_.notify_one();
    }
  }
}

namespace {

struct ProcessCrew {
  std::mutex Turn;
  ThreadCrew Crew{1};
};

ProcessCrew& TheProcessCrew() {
  // Its threads wait for work until the process ends: it is never destroyed, so that no thread
  // is joined while the process is being taken down (after main, other threads may be gone).
  static ProcessCrew* const crew = new ProcessCrew;
  return *crew;
}

}  // namespace

CrewTurn::CrewTurn(std::size_t members)
    : members_(std::clamp<std::size_t>(members, 1, UsableProcessorCount())) {
  if (members_ == 1) {
    return;
  }
  ProcessCrew& process = TheProcessCrew();
  shared_ = std::unique_lock(process.Turn, std::try_to_lock);
  if (shared_.owns_lock()) {
    crew_ = &process.Crew;
    crew_->Grow(members_);
  } else {
    crew_ = &own_.emplace(members_);
  }
  members_ = std::min(members_, crew_->Members());
}

void CrewTurn::RunRound(const std::function<void(std::size_t)>& work) {
  if (crew_ == nullptr) {
    work(0);
    return;
  }
  crew_->RunRound(work, members_);
}

}  // namespace quillet::platform
