#include "agi_trace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <utility>

namespace quillet::testing::agi {

namespace {

constexpr std::string_view kGameStarted = "Running AGI script.";
constexpr std::string_view kRunLogic = "runLogic(";
constexpr std::string_view kReturn = "return()";
constexpr std::string_view kMessageText = "logic ";
constexpr std::string_view kPictureLoaded = "loading picture resource ";
constexpr std::string_view kVolumeRead = "Vol res: path = ";
constexpr std::string_view kOnlyVolume = "vol.0";

// The commands that show or copy one of the logic's messages. The engine also formats texts of
// its own (the status line, menus) and traces them the same way; only the first text after one of
// these commands is the logic's message.
constexpr std::array<std::string_view, 7> kMessageCommands = {
    "print(", "print.v(", "print.at(", "print.at.v(", "display(", "display.v(", "set.string("};

bool ShowsAMessage(std::string_view command) {
  return std::any_of(kMessageCommands.begin(), kMessageCommands.end(),
                     [command](std::string_view name) { return command.starts_with(name); });
}

std::optional<int> LeadingNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) {
    return std::nullopt;
  }
  return value;
}

// "logic 5, 'You are on a forest path.'" gives the text between the quotes.
std::optional<std::string> MessageText(std::string_view line) {
  if (!line.starts_with(kMessageText)) {
    return std::nullopt;
  }
  const std::size_t open = line.find(", '");
  if (open == std::string_view::npos || !line.ends_with('\'') || open + 3 > line.size() - 1 ||
      !LeadingNumber(line.substr(kMessageText.size()))) {
    return std::nullopt;
  }
  return std::string(line.substr(open + 3, line.size() - 1 - (open + 3)));
}

class Reader {
 public:
  void Line(std::string_view line) {
    if (!trace_.gameStarted) {
      trace_.gameStarted = line == kGameStarted;
      return;
    }
    if (line.starts_with("ERROR:") || line.starts_with("WARNING:")) {
      trace_.complaints.emplace_back(line);
    } else if (line.starts_with(kVolumeRead)) {
      if (line.substr(kVolumeRead.size()) != kOnlyVolume) {
        trace_.complaints.push_back(std::string(line) + " (the game has vol.0 only)");
      }
    } else if (line.starts_with(kRunLogic)) {
      StartRun(line);
    } else if (line.starts_with('.')) {
      Command(line);
    } else if (const auto text = MessageText(line)) {
      if (messageDue_) {
        AddStep("message '" + *text + "'");
        messageDue_ = false;
      }
    } else if (line.starts_with(kPictureLoaded)) {
      AddStep("picture " + std::string(line.substr(kPictureLoaded.size())) + " loaded");
    }
  }

  ScriptTrace Result() && { return std::move(trace_); }

 private:
  void StartRun(std::string_view line) {
    const auto logic = LeadingNumber(line.substr(kRunLogic.size()));
    if (!logic) {
      return;
    }
    // Logic 0 starts afresh after a new.room, which leaves every running logic without a return.
    if (*logic == 0) {
      open_.clear();
    }
    trace_.runs.push_back(LogicRun{*logic, {}});
    open_.push_back(trace_.runs.size() - 1);
  }

  // ".position(0 10 120)": the dots count the logics running, so they say whose command it is.
  void Command(std::string_view line) {
    const std::size_t depth = line.find_first_not_of('.');
    if (depth == std::string_view::npos) {
      return;
    }
    const std::string_view command = line.substr(depth);
    if (command.starts_with(kReturn)) {
      if (open_.size() >= depth) {
        open_.resize(depth - 1);
      }
      return;
    }
    if (open_.empty()) {
      trace_.complaints.push_back("a command outside any logic: " + std::string(line));
      return;
    }
    const std::size_t level = depth <= open_.size() ? depth - 1 : open_.size() - 1;
    trace_.runs[open_[level]].steps.emplace_back(command);
    messageDue_ = ShowsAMessage(command);
  }

  void AddStep(std::string step) {
    if (!open_.empty()) {
      trace_.runs[open_.back()].steps.push_back(std::move(step));
    }
  }

  ScriptTrace trace_;
  std::vector<std::size_t> open_;
  bool messageDue_ = false;
};

}  // namespace

std::vector<const LogicRun*> ScriptTrace::RunsOf(int logic) const {
  std::vector<const LogicRun*> found;
  for (const LogicRun& run : runs) {
    if (run.logic == logic) {
      found.push_back(&run);
    }
  }
  return found;
}

ScriptTrace ParseScriptTrace(std::string_view output) {
  Reader reader;
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    std::string_view line = output.substr(0, end);
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    reader.Line(line);
    output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);
  }
  return std::move(reader).Result();
}

}  // namespace quillet::testing::agi
