/*
 * Joins a problem's file, entry if any, and reason into text.
 */
#include "game/game_problem.h"

namespace quillet::game {

std::string GameProblem::Describe() const {
  std::string text = file;
  if (!entry.empty()) {
    text += ", " + entry;
  }
  return text + ": " + what;
}

}  // namespace quillet::game
