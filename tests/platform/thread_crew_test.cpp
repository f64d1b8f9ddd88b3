#include "platform/thread_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/processors.h"

namespace quillet::platform {
namespace {

// Every member takes part in every round once, and a round sees all that the rounds before it
// did: the writer's steps (write, flush, rename) rely on both.
TEST(ThreadCrewTest, EachRoundRunsOnEveryMemberOnceAfterTheRoundBefore) {
  for (const std::size_t members : {1U, 2U, 5U}) {
    ThreadCrew crew(members);
    ASSERT_EQ(crew.Members(), members);
    std::vector<int> done(members, 0);  // plain ints: each member writes only its own
    for (int round = 1; round <= 50; ++round) {
      std::atomic<int> behind{0};
      crew.RunRound([&](std::size_t) {
        for (const int other : done) {
          behind += other != round - 1 ? 1 : 0;
        }
      });
      crew.RunRound([&](std::size_t member) { done[member] = round; });
      EXPECT_EQ(behind.load(), 0) << members << " members, round " << round;
    }
    for (const int rounds : done) {
      EXPECT_EQ(rounds, 50);
    }
  }
}

TEST(ThreadCrewTest, MembersAreDistinctThreadsAndTheFirstIsTheCaller) {
  ThreadCrew crew(4);
  std::mutex guard;
  std::set<std::thread::id> threads;
  std::thread::id first;
  crew.RunRound([&](std::size_t member) {
    const std::scoped_lock lock(guard);
    threads.insert(std::this_thread::get_id());
    if (member == 0) {
      first = std::this_thread::get_id();
    }
  });
  EXPECT_EQ(threads.size(), 4U);
  EXPECT_EQ(first, std::this_thread::get_id());
}

TEST(ThreadCrewTest, AGrownCrewTakesItsNewMembersFromTheNextRoundAndARoundMayTakeFewer) {
  ThreadCrew crew(2);
  std::vector<std::atomic<int>> calls(6);
  crew.RunRound([&](std::size_t member) { ++calls[member]; });
  crew.Grow(6);
  ASSERT_EQ(crew.Members(), 6U);
  crew.RunRound([&](std::size_t member) { ++calls[member]; });
  crew.RunRound([&](std::size_t member) { ++calls[member]; }, 3);
  const std::vector<int> expected = {3, 3, 2, 1, 1, 1};
  for (std::size_t member = 0; member < calls.size(); ++member) {
    EXPECT_EQ(calls[member].load(), expected[member]) << "member " << member;
  }
}

// The process's crew serves one turn at a time: a turn taken within a round (work spread from
// work spread) gets a crew of its own instead of waiting for the one it runs on.
TEST(ThreadCrewTest, ATurnWithinATurnRunsOnACrewOfItsOwn) {
  if (UsableProcessorCount() < 2) {
    GTEST_SKIP() << "one core: every turn runs on the calling thread";
  }
  std::atomic<int> inner{0};
  CrewTurn outer(2);
  ASSERT_EQ(outer.Members(), 2U);
  outer.RunRound([&](std::size_t) {
    CrewTurn nested(2);
    nested.RunRound([&](std::size_t) { ++inner; });
  });
  EXPECT_EQ(inner.load(), 2 * 2);

  CrewTurn alone(1);
  std::thread::id ran;
  alone.RunRound([&](std::size_t) { ran = std::this_thread::get_id(); });
  EXPECT_EQ(ran, std::this_thread::get_id());
}

}  // namespace
}  // namespace quillet::platform
