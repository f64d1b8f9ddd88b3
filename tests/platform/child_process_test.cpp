// Programs started beside this one, and the command line that starts ScummVM, on POSIX systems.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/scratch_folder.h"
#include "platform/scummvm_location.h"
#include "temp_folder.h"

namespace quillet::platform {
namespace {

// Runs the script to its end under /bin/sh and hands back how it ended. A start that fails is
// recorded without stopping the test, and the default ProcessEnd is returned so that the null
// process is not used.
ProcessEnd RunShell(const std::string& script) {
  std::string problem;
  auto process = ChildProcess::Start("/bin/sh", {"sh", "-c", script}, problem);
  EXPECT_NE(process, nullptr) << problem;
  return process ? process->Wait() : ProcessEnd{};
}

TEST(ChildProcess, TellsHowTheProgramEnded) {
  ProcessEnd end = RunShell("exit 0");
  EXPECT_TRUE(end.Succeeded());
  end = RunShell("exit 3");
  EXPECT_FALSE(end.Succeeded());
  EXPECT_EQ(end.Describe(), "ended with exit status 3");
  EXPECT_EQ(end.StatusToPassOn(), 3);
  // $$ is the shell's own process id, so the shell is ended by the signal and has no exit status.
  // The status to pass on then follows the shell convention: 128 + 15 = 143.
  end = RunShell("kill -TERM $$");
  EXPECT_FALSE(end.Exited);
  EXPECT_EQ(end.Signal, SIGTERM);
  EXPECT_EQ(end.Describe(), "was ended by signal 15 (Terminated)");
  EXPECT_EQ(end.StatusToPassOn(), 128 + SIGTERM);
}

TEST(ChildProcess, PollsWithoutWaitingAndRefusesWhatCannotStart) {
  const testing::TempFolder folder;
  const std::string go = folder / "go";
  std::string problem;
  // The shell spins until the file "go" exists, so the test alone decides when the program ends
  // and the first Poll cannot race with it.
  auto process = ChildProcess::Start(
      "/bin/sh", {"sh", "-c", "while [ ! -e '" + go + "' ]; do :; done"}, problem);
  ASSERT_NE(process, nullptr) << problem;
  EXPECT_FALSE(process->Poll()) << "it waits for the file";
  std::ofstream(go) << "";
  EXPECT_TRUE(process->Wait().Succeeded());
  // Polling after the wait still answers true: the end that Wait saw is remembered by the object.
  EXPECT_TRUE(process->Poll());

  // A program that cannot be started is told at once by a null process and a problem text, not by
  // a child that starts and then fails.
  EXPECT_EQ(ChildProcess::Start(folder / "none", {"none"}, problem), nullptr);
  EXPECT_EQ(problem, folder / "none" + ": cannot be started: No such file or directory");
}

// A request to end the waiting program reaches the started one instead, and the wait tells it.
TEST(ChildProcess, PassesATerminationOnWhileWaiting) {
  std::string problem;
  // The pause lets the wait begin; the loop ends by itself, so a signal not passed on fails the
  // test instead of leaving the program behind.
  auto process = ChildProcess::Start(
      "/bin/sh",
      {"sh", "-c",
       "sleep 0.2; kill -TERM $PPID; i=0; while [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done"},
      problem);
  // $PPID in the script is this test program, so the signal is sent here and not to the shell.
  // Unhandled, SIGTERM would end the whole test run.
  ASSERT_NE(process, nullptr) << problem;
  // The loop runs for at least 1000 * 0.01 = 10 seconds, so a shell that ends with SIGTERM was
  // reached by the signal well before its own end.
  const ProcessEnd end = process->WaitPassingOnTermination();
  EXPECT_EQ(end.Signal, SIGTERM);
}

TEST(ScummVmLocation, ANamedProgramIsTheOnlyOneTried) {
  const testing::TempFolder folder;
  const std::string missing = folder / "scummvm";
  // The same path is tried as absent, then as a file without execute permission, then as a
  // runnable one. The hint in the last argument does not appear in the problem when a program was
  // named.
  ScummVmSearch search = FindScummVm(missing, "--scummvm", "name its program with --scummvm");
  EXPECT_FALSE(search.Found);
  EXPECT_EQ(search.Problem, "ScummVM was not found: " + missing +
                                " (given by --scummvm) is not a program that can be run.");
  std::ofstream(missing) << "#!/bin/sh\n";
  EXPECT_FALSE(FindScummVm(missing, "--scummvm", "").Found) << "not runnable";
  std::filesystem::permissions(missing, std::filesystem::perms::owner_all);
  search = FindScummVm(missing, "--scummvm", "");
  ASSERT_TRUE(search.Found);
  EXPECT_EQ(search.Found->Program, missing);
  EXPECT_FALSE(search.Found->Flatpak);
}

TEST(ScummVmLocation, CommandLineForAProgramAndForTheFlatpak) {
  const std::vector<std::string> extra = {"--config=/w/scummvm.ini"};
  // The second field picks the form of the command line. Extra arguments go before --path and
  // --auto-detect.
  EXPECT_EQ(ScummVmCommandLine({"/usr/games/scummvm", false}, "/tmp/quillet-play-x", extra),
            (std::vector<std::string>{"/usr/games/scummvm", "--config=/w/scummvm.ini",
                                      "--path=/tmp/quillet-play-x", "--auto-detect"}));
  // A Flatpak runs in a sandbox, so the game folder appears twice: once to let the sandbox see it,
  // once as the path to play.
  EXPECT_EQ(ScummVmCommandLine({"/usr/bin/flatpak", true}, "/tmp/quillet-play-x", {}),
            (std::vector<std::string>{"/usr/bin/flatpak", "run", "--filesystem=/tmp/quillet-play-x",
                                      "org.scummvm.ScummVM", "--path=/tmp/quillet-play-x",
                                      "--auto-detect"}));
}

TEST(ScratchFolder, IsNewPrivateAndGoesWithEverythingInIt) {
  const testing::TempFolder folder;
  ::setenv("TMPDIR", folder.Path().c_str(), 1);
  std::string first;
  std::string second;
  ASSERT_TRUE(CreateScratchFolder("quillet-play-", first));
  ASSERT_TRUE(CreateScratchFolder("quillet-play-", second));
  ::unsetenv("TMPDIR");
  EXPECT_NE(first, second);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the name begins with the prefix inside TMPDIR.
  EXPECT_EQ(first.rfind(folder / "quillet-play-", 0), 0u);
  EXPECT_EQ(std::filesystem::status(first).permissions(), std::filesystem::perms::owner_all);
  std::filesystem::create_directories(first + "/sub");
  std::ofstream(first + "/sub/file") << "x";
  const std::string outside = folder / "outside";
  std::ofstream(outside) << "kept";
  // The link points out of the tree. A removal that followed it would delete the file "outside",
  // which has to survive.
  std::filesystem::create_symlink(outside, first + "/link");
  EXPECT_TRUE(RemoveFolderTree(first));
  EXPECT_FALSE(std::filesystem::exists(first));
  EXPECT_TRUE(std::filesystem::exists(outside)) << "a link is removed, not followed";
  EXPECT_TRUE(RemoveFolderTree(first)) << "gone already is fine";
}

}  // namespace
}  // namespace quillet::platform
