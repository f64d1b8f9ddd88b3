#include "platform/processors.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sched.h>
#endif

#include <filesystem>
#include <thread>

namespace quillet::platform {
namespace {

TEST(ProcessorsTest, AtLeastOneAndNoMoreThanTheMachineHas) {
  const std::size_t usable = UsableProcessorCount();
  EXPECT_GE(usable, 1U);
  if (std::thread::hardware_concurrency() != 0) {
    EXPECT_LE(usable, std::thread::hardware_concurrency());
  }
}

#ifdef CPU_COUNT
// A process kept to one core (taskset -c 0) may use one processor, however many the machine has.
TEST(ProcessorsTest, AProcessKeptToOneCoreMayUseOne) {
  cpu_set_t before;
  ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
  std::size_t first = 0;
  while (!CPU_ISSET(first, &before)) {
    ++first;
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  const std::size_t usable = UsableProcessorCount();
  ::sched_setaffinity(0, sizeof before, &before);
  EXPECT_EQ(usable, 1U);
}

// Making room for many open files, within the process's limit or beyond it, leaves no file open.
TEST(ProcessorsTest, RoomForOpenFilesLeavesNoFileOpen) {
  const auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
  };
  const auto before = openFiles();
  ReserveOpenFilesForThreads(300);
  ReserveOpenFilesForThreads(1U << 30);
  EXPECT_EQ(openFiles(), before);
}
#endif

}  // namespace
}  // namespace quillet::platform
