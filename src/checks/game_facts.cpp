#include "checks/game_facts.h"

namespace quillet::checks {

// Filled in over the game layer's directories and logic reader.
GameFacts ReadGameFacts(const std::string& folder) {
  GameFacts facts;
  facts.Folder = folder;
  return facts;
}

}  // namespace quillet::checks
