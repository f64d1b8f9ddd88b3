#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quillet::platform {

// Threads started once for work that comes in several rounds, each round on all of them: a
// thread's start costs about as much as writing a few dozen small files, so work that would
// start a set of threads for every step starts one set for all of them.
class ThreadCrew {
 public:
  // `members` take part, the calling thread among them: members - 1 threads are started (fewer
  // where the system gives no more), none for 1.
  explicit ThreadCrew(std::size_t members);
  // Waits for the round under way, then ends the threads.
  ~ThreadCrew();
  ThreadCrew(const ThreadCrew&) = delete;
  ThreadCrew& operator=(const ThreadCrew&) = delete;

  // How many take part: the calling thread and the threads started.
  std::size_t Members() const { return helpers_.size() + 1; }

  // Calls work(member) once for each member, 0 on the calling thread and 1 ... Members() - 1 on
  // the started ones, and returns when every call has returned. work must not throw (an exception
  // ends the program), and is called from one thread only (the one that made the crew).
  void RunRound(const std::function<void(std::size_t member)>& work);

 private:
  void Serve(std::size_t member);

  std::mutex guard_;
  std::condition_variable roundStarted_;
  std::condition_variable roundEnded_;
  const std::function<void(std::size_t)>* work_ = nullptr;  // the round under way
  std::size_t round_ = 0;                                   // rounds started so far
  std::size_t busy_ = 0;                                    // started threads still in the round
  bool ending_ = false;
  std::vector<std::jthread> helpers_;
};

}  // namespace quillet::platform
