#include "room_run.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "temp_folder.h"

namespace quillet::testing::agi {

namespace {

// How much of the end of the trace a failure shows: logic runs, or raw lines when the game did
// not even start.
constexpr std::size_t kRunsShown = 40;
constexpr std::size_t kLinesShown = 30;

std::string Listing(const std::vector<std::string>& steps) {
  std::string text;
  for (const std::string& step : steps) {
    text += "    " + step + "\n";
  }
  return steps.empty() ? "    (nothing)\n" : text;
}

std::string CommandLine(const ScummVmRun& run) {
  std::string text;
  for (const std::string& argument : run.commandLine) {
    text += (text.empty() ? "" : " ") + argument;
  }
  return text;
}

std::string LastRuns(const ScriptTrace& script) {
  std::ostringstream text;
  const std::size_t first = script.runs.size() > kRunsShown ? script.runs.size() - kRunsShown : 0;
  for (std::size_t i = first; i < script.runs.size(); ++i) {
    text << "  logic " << script.runs[i].logic << ":";
    for (const std::string& step : script.runs[i].steps) {
      text << " " << step << ";";
    }
    text << "\n";
  }
  return text.str();
}

std::string LastLines(const std::string& output) {
  std::size_t start = output.size();
  for (std::size_t lines = 0; start > 0 && lines <= kLinesShown; --start) {
    if (output[start - 1] == '\n') {
      ++lines;
    }
  }
  return output.substr(start);
}

std::ptrdiff_t FirstRunIndex(const ScriptTrace& script, int logic) {
  const auto found = std::find_if(script.runs.begin(), script.runs.end(),
                                  [logic](const LogicRun& run) { return run.logic == logic; });
  return found == script.runs.end() ? -1 : found - script.runs.begin();
}

}  // namespace

std::vector<std::string> RoomTrace::EntrySteps() const {
  const auto runs = script.RunsOf(roomNumber);
  return runs.empty() ? std::vector<std::string>() : runs.front()->steps;
}

std::vector<std::string> RoomTrace::LaterSteps() const {
  std::vector<std::string> steps;
  const auto runs = script.RunsOf(roomNumber);
  for (std::size_t i = 1; i < runs.size(); ++i) {
    steps.insert(steps.end(), runs[i]->steps.begin(), runs[i]->steps.end());
  }
  return steps;
}

Scenario ScenarioFor(int roomNumber, int previousRoom, const RoomRunOptions& options) {
  return Scenario{roomNumber,   previousRoom,         options.lookWordGroup, options.typedInput,
                  options.walk, options.cyclesInRoom, options.version,       options.logicEntries};
}

RoomTrace RunGameInScummVM(const std::string& game, int roomNumber, int previousRoom,
                           const RoomRunOptions& options) {
  RoomTrace trace;
  trace.roomNumber = roomNumber;
  trace.previousRoom = previousRoom;
  const std::string program = FindScummVm();
  if (program.empty()) {
    ADD_FAILURE() << "no scummvm program to run the room in";
    return trace;
  }
  const TempFolder temp;
  const std::string work = temp / "work";
  std::filesystem::create_directories(work);
  OutputIsEnough enough;
  if (options.stopAfterRoomRuns > 0) {
    enough = [roomNumber, runs = options.stopAfterRoomRuns](const std::string& output) {
      return ParseScriptTrace(output).RunsOf(roomNumber).size() >= static_cast<std::size_t>(runs);
    };
  }
  trace.run = RunScummVm(program, game, work, options.timeout, enough);
  trace.script = ParseScriptTrace(trace.run.output);
  return trace;
}

RoomTrace RunRoomInScummVM(const Bytes& logicBytes, int roomNumber, int previousRoom,
                           const RoomRunOptions& options) {
  const TempFolder temp;
  const std::string game = temp / "game";
  std::filesystem::create_directories(game);
  WriteGame(game, logicBytes, ScenarioFor(roomNumber, previousRoom, options));
  return RunGameInScummVM(game, roomNumber, previousRoom, options);
}

::testing::AssertionResult RoomRanAsExpected(const RoomTrace& trace,
                                             const RoomExpectation& expected) {
  std::ostringstream problems;
  const ScriptTrace& script = trace.script;
  if (!script.gameStarted) {
    problems << "- the interpreter did not start the game\n";
  }
  if (!trace.run.endedByItself) {
    problems << "- the interpreter was still running after " << trace.run.elapsed.count()
             << " ms and was killed\n";
  } else if (trace.run.deathSignal != 0) {
    problems << "- the interpreter died of signal " << trace.run.deathSignal << " ("
             << ::strsignal(trace.run.deathSignal) << ")\n";
  } else if (trace.run.exitCode != 0) {
    problems << "- the interpreter ended with exit status " << trace.run.exitCode << "\n";
  }
  for (const std::string& complaint : script.complaints) {
    problems << "- the interpreter complained: " << complaint << "\n";
  }
  const std::ptrdiff_t roomRun = FirstRunIndex(script, trace.roomNumber);
  if (roomRun < 0) {
    problems << "- logic " << trace.roomNumber << " never ran\n";
  } else if (trace.previousRoom != 0) {
    const std::ptrdiff_t previousRun = FirstRunIndex(script, trace.previousRoom);
    if (previousRun < 0 || previousRun > roomRun) {
      problems << "- the game did not come into room " << trace.roomNumber << " from room "
               << trace.previousRoom << "\n";
    }
  }
  const auto entry = trace.EntrySteps();
  if (entry != expected.entrySteps) {
    problems << "- on entering the room it ran\n"
             << Listing(entry) << "  instead of\n"
             << Listing(expected.entrySteps);
  }
  const auto later = trace.LaterSteps();
  if (later != expected.laterSteps) {
    problems << "- on later cycles it ran\n"
             << Listing(later) << "  instead of\n"
             << Listing(expected.laterSteps);
  }
  if (problems.str().empty()) {
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "room " << trace.roomNumber << " entered from room " << trace.previousRoom << ":\n"
          << problems.str() << "command line: " << CommandLine(trace.run) << "\n";
  if (script.gameStarted) {
    failure << "last logic runs:\n" << LastRuns(script);
  } else {
    failure << "end of its output:\n" << LastLines(trace.run.output);
  }
  return failure;
}

}  // namespace quillet::testing::agi
