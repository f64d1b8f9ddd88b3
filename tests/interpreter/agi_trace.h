#pragma once

// Reads what ScummVM's AGI engine prints with its Scripts, Text and Resources debug channels on,
// and turns it into the runs of each logic: which commands ran, which message texts they showed
// and which pictures they loaded. ScummVM is lenient (it runs past many malformed blocks without a
// word), so a test must look at what ran, not only at what it complained about.

#include <string>
#include <string_view>
#include <vector>

namespace quillet::testing::agi {

// One run of one logic: from the interpreter's "runLogic(N)" to its return, or to a new.room,
// which ends every running logic. Steps, in order:
// - a command as the trace prints it, with its first three argument bytes: "position(0 10 120)"
//   (return() is left out: every run ends with it);
// - "message 'text'": the text of the message that the command before it showed or copied
//   (print, display, set.string ...), as the logic stores it, decrypted;
// - "picture N loaded": the interpreter loaded picture resource N.
struct LogicRun {
  int logic = 0;
  std::vector<std::string> steps;
};

struct ScriptTrace {
  // The engine started the game's scripts ("Running AGI script.").
  bool gameStarted = false;
  std::vector<LogicRun> runs;
  // Everything the interpreter complained about once the game ran: its ERROR and WARNING lines,
  // and reads from a volume other than vol.0 (what a directory entry of an absent resource leads
  // to).
  std::vector<std::string> complaints;

  std::vector<const LogicRun*> RunsOf(int logic) const;
};

ScriptTrace ParseScriptTrace(std::string_view output);

}  // namespace quillet::testing::agi
