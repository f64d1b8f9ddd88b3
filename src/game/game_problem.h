#pragma once

#include <optional>
#include <string>

namespace quillet::game {

// What is wrong with a game, or why something could not be done to it: which file, which entry of
// it when it is about one, and what.
struct GameProblem {
  // The file as the folder spells it ("LOGDIR", "VOL.1"), or the folder itself.
  std::string file;
  // The entry it is about, as its resource ("logic 5"); empty when it is about the whole file.
  std::string entry;
  std::string what;

  // "LOGDIR, logic 5: VOL.3 is missing", or "LOGDIR: ..." without an entry.
  std::string Describe() const;
};

// Empty when all went well.
using MaybeProblem = std::optional<GameProblem>;

}  // namespace quillet::game
