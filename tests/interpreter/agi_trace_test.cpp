// The trace reader on a cut-down trace of a real ScummVM run, so that a change in how it splits
// runs shows here without an interpreter.

#include "agi_trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet::testing::agi {
namespace {

using Steps = std::vector<std::string>;

constexpr std::string_view kTrace =
    "WARNING: Couldn't initialize text to speech through speech-dispatcher!\n"
    "Running AGI script.\n"
    "=================\n"
    "runLogic(0)\n"
    ".assignn(21 1 0)\n"
    ".call.v(0 0 0)\n"
    "=================\n"
    "runLogic(5)\n"
    "..load.pic(255 0 0)\n"
    "(t = 4, n = 7)\n"
    "loading picture resource 7\n"
    "Vol res: path = vol.0\n"
    "..print(1 0 0)\n"
    "logic 5, 'You are on a forest path.'\n"
    "blocking window v21=1\n"
    "..return() // Logic 5\n"
    "=================\n"
    ".increment(200 0 0)\n"
    ".call.v(0 0 0)\n"
    "=================\n"
    "runLogic(5)\n"
    "..new.room(4 0 0)\r\n"
    "logic 5, 'Score:%v3 of %v7'\n"
    "=================\n"
    "runLogic(0)\n"
    ".call.v(0 0 0)\n"
    "runLogic(4)\n"
    "..quit(1 0 0)\n"
    "Vol res: path = vol.15\n"
    "ERROR: Illegal opcode ee in logic 4, ip 12!\n";

TEST(ScriptTraceTest, SplitsRunsByLogicAndKeepsComplaintsAfterTheStart) {
  const ScriptTrace trace = ParseScriptTrace(kTrace);

  EXPECT_TRUE(trace.gameStarted);
  ASSERT_EQ(trace.runs.size(), 5u);
  // Logic 0's commands after the room's return belong to the run that called it.
  EXPECT_EQ(trace.runs[0].logic, 0);
  EXPECT_EQ(trace.runs[0].steps,
            (Steps{"assignn(21 1 0)", "call.v(0 0 0)", "increment(200 0 0)", "call.v(0 0 0)"}));
  EXPECT_EQ(trace.runs[1].logic, 5);
  EXPECT_EQ(trace.runs[1].steps, (Steps{"load.pic(255 0 0)", "picture 7 loaded", "print(1 0 0)",
                                        "message 'You are on a forest path.'"}));
  EXPECT_EQ(trace.runs[2].steps, (Steps{"new.room(4 0 0)"}));
  // new.room ends every running logic without a return; logic 0 starts again from the top.
  EXPECT_EQ(trace.runs[3].logic, 0);
  EXPECT_EQ(trace.runs[3].steps, (Steps{"call.v(0 0 0)"}));
  EXPECT_EQ(trace.runs[4].logic, 4);
  EXPECT_EQ(trace.runs[4].steps, (Steps{"quit(1 0 0)"}));
  EXPECT_EQ(trace.RunsOf(5).size(), 2u);

  EXPECT_EQ(trace.complaints, (Steps{"Vol res: path = vol.15 (the game has vol.0 only)",
                                     "ERROR: Illegal opcode ee in logic 4, ip 12!"}));
}

TEST(ScriptTraceTest, AnOutputWithoutTheStartHasNoRuns) {
  const ScriptTrace trace = ParseScriptTrace("runLogic(0)\n.assignn(21 1 0)\nERROR: no game\n");

  EXPECT_FALSE(trace.gameStarted);
  EXPECT_TRUE(trace.runs.empty());
  EXPECT_TRUE(trace.complaints.empty());
}

}  // namespace
}  // namespace quillet::testing::agi
