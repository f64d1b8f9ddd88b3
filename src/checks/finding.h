#pragma once

#include <string>
#include <vector>

namespace quillet::checks {

// A warning is something that makes the game behave otherwise than the room seems to say; a
// note is worth knowing but may well be meant (an exit that has no way back).
enum class Severity { Warning, Note };

// One thing the checks found about a room: where it stands (the room file, the key's line and
// the key; for the window's room no file and no line) and what is wrong, with what the game or
// the other rooms hold.
struct Finding {
  Severity Level = Severity::Warning;
  std::string File;  // empty for the window's room, or for what is about the game as a whole
  int Line = 0;      // 0 when the key is not in the file (or there is no file)
  std::string Key;   // the room file key ("EdgeControls.left.GotoRoom"), or empty
  std::string Text;

  friend bool operator==(const Finding&, const Finding&) = default;
};

// "rooms/cave.room.toml:12: EdgeControls.left.GotoRoom: the left edge leads to room 4, ..."
// with the parts that are there; the severity is the caller's to show.
std::string FindingText(const Finding& finding);

bool HasWarnings(const std::vector<Finding>& findings);

}  // namespace quillet::checks
