#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quillet::platform {

// Threads started once for work that comes in rounds, each round on all of them: a thread's
// start costs about as much as writing a few dozen small files, so work in several steps (the
// file-set writer's), or run again and again in one process (quillet-gen's rooms, then its
// files), starts its threads once.
class ThreadCrew {
 public:
  // `members` take part, the calling thread among them: members - 1 threads are started (fewer
  // where the system gives no more), none for 1.
  explicit ThreadCrew(std::size_t members);
  // Ends the threads; no round may be under way.
  ~ThreadCrew();
  ThreadCrew(const ThreadCrew&) = delete;
  ThreadCrew& operator=(const ThreadCrew&) = delete;

  // How many take part: the calling thread and the threads started.
  std::size_t Members() const { return helpers_.size() + 1; }
  // Starts threads until `members` take part (where the system gives them).
  void Grow(std::size_t members);

  // Calls work(0) on the calling thread and work(member) on each other member below `members`
  // (all where it is larger) that comes while work(0) runs, and returns when every call has
  // returned. A member comes at most once a round; one the system has not run by the time work(0)
  // returns does not take part, so work(0) alone must be able to do all of the round's work (take
  // its jobs from a shared count, as every member does). work must not throw (an exception ends
  // the program). Rounds are run by one thread at a time.
  void RunRound(const std::function<void(std::size_t member)>& work,
                std::size_t members = static_cast<std::size_t>(-1));

 private:
  void Serve(std::size_t member, std::size_t roundsBefore);

  std::mutex guard_;
  std::condition_variable roundStarted_;
  std::condition_variable roundEnded_;
  const std::function<void(std::size_t)>* work_ = nullptr;  // the round under way
  std::size_t takingPart_ = 0;                              // its members
  std::size_t round_ = 0;                                   // rounds started so far
  bool open_ = false;                                       // members may still join the round
  std::size_t atWork_ = 0;                                  // started threads in the round
  bool ending_ = false;
  std::vector<std::jthread> helpers_;
};

// A turn at the process's crew: one member a usable core, started as the first turn needs them
// and kept until the process ends, so that work spread over the cores again and again starts no
// thread again. Where another turn holds the process's crew (work spread from within a round, or
// from another thread at once) the turn starts a crew of its own.
class CrewTurn {
 public:
  // A turn for `members` members (at most one a usable core); a turn of 1 starts nothing.
  explicit CrewTurn(std::size_t members);
  CrewTurn(const CrewTurn&) = delete;
  CrewTurn& operator=(const CrewTurn&) = delete;

  std::size_t Members() const { return members_; }
  // ThreadCrew::RunRound on the turn's members.
  void RunRound(const std::function<void(std::size_t member)>& work);

 private:
  std::size_t members_;
  std::unique_lock<std::mutex> shared_;
  std::optional<ThreadCrew> own_;
  ThreadCrew* crew_ = nullptr;
};

}  // namespace quillet::platform
