#include "platform/thread_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/processors.h"

namespace quillet::platform {
namespace {

// Every job of every round is done once, and a round sees all that the rounds before it did: the
// writer's steps (write, flush, rename) rely on both.
TEST(ThreadCrewTest, EveryJobOfARoundIsDoneOnceAfterTheRoundBefore) {
  constexpr int kJobs = 64;
  for (const std::size_t members : {1U, 2U, 5U}) {
    ThreadCrew crew(members);
    ASSERT_EQ(crew.Members(), members);
    std::vector<int> done(kJobs, 0);  // plain ints: each job is written by one member a round
    for (int round = 1; round <= 50; ++round) {
      std::atomic<int> next{0};
      std::atomic<int> behind{0};
      crew.RunRound([&](std::size_t) {
        for (int job = next.fetch_add(1); job < kJobs; job = next.fetch_add(1)) {
          behind += done[static_cast<std::size_t>(job)] != round - 1 ? 1 : 0;
          ++done[static_cast<std::size_t>(job)];
        }
      });
      EXPECT_EQ(behind.load(), 0) << members << " members, round " << round;
    }
    for (const int rounds : done) {
      EXPECT_EQ(rounds, 50);
    }
  }
}

// The calling thread waits, in its part of a round, until `members` have come (the others are
// started threads of their own), or gives up after a long while; tells who came.
std::set<std::thread::id> WhoComes(ThreadCrew& crew, std::size_t members,
                                   std::vector<std::atomic<int>>* calls = nullptr) {
  std::mutex guard;
  std::set<std::thread::id> came;
  std::atomic<std::size_t> arrived{0};
  crew.RunRound(
      [&](std::size_t member) {
        {
          const std::scoped_lock lock(guard);
          came.insert(std::this_thread::get_id());
        }
        if (calls != nullptr) {
          ++(*calls)[member];
        }
        ++arrived;
        if (member == 0) {
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
          while (arrived.load() < members && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
          }
        }
      },
      members);
  return came;
}

TEST(ThreadCrewTest, MembersAreDistinctThreadsAndTheCallerIsAmongThem) {
  ThreadCrew crew(4);
  const std::set<std::thread::id> came = WhoComes(crew, 4);
  EXPECT_EQ(came.size(), 4U);
  EXPECT_TRUE(came.contains(std::this_thread::get_id()));

  ThreadCrew alone(1);
  EXPECT_EQ(WhoComes(alone, 1), std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(ThreadCrewTest, AGrownCrewTakesItsNewMembersFromTheNextRoundAndARoundMayTakeFewer) {
  ThreadCrew crew(2);
  std::vector<std::atomic<int>> calls(6);
  WhoComes(crew, 2, &calls);
  crew.Grow(6);
  ASSERT_EQ(crew.Members(), 6U);
  WhoComes(crew, 6, &calls);
  WhoComes(crew, 3, &calls);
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
  std::atomic<int> outerJobs{0};
  std::atomic<int> innerJobs{0};
  CrewTurn outer(2);
  ASSERT_EQ(outer.Members(), 2U);
  outer.RunRound([&](std::size_t) {
    for (int job = outerJobs.fetch_add(1); job < 4; job = outerJobs.fetch_add(1)) {
      CrewTurn nested(2);
      std::atomic<int> next{0};
      nested.RunRound([&](std::size_t) {
        for (int inner = next.fetch_add(1); inner < 8; inner = next.fetch_add(1)) {
          ++innerJobs;
        }
      });
    }
  });
  EXPECT_EQ(innerJobs.load(), 4 * 8);

  CrewTurn alone(1);
  std::thread::id ran;
  alone.RunRound([&](std::size_t) { ran = std::this_thread::get_id(); });
  EXPECT_EQ(ran, std::this_thread::get_id());
}

}  // namespace
}  // namespace quillet::platform
