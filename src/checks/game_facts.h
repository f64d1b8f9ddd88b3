#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/words_tok.h"

namespace quillet::checks {

// What the checks and the map need to know of a game folder, read once: which logics and
// pictures its directories list, its vocabulary, and where each of its logics sends ego with
// `new.room`.
struct GameFacts {
  std::string Folder;
  // A logic directory was found: the folder is an AGI game. Without one nothing else is read.
  bool IsGame = false;
  std::string NotAGame;  // why not, when it is not
  std::set<int> Logics;
  std::set<int> Pictures;
  // WORDS.TOK, when the folder has one that could be read (damaged ones keep what was read).
  std::optional<game::WordList> Words;
  std::string WordsProblem;  // why Words is absent or incomplete, empty when it is whole
  // The rooms each logic of the game names in `new.room` commands, in the order found.
  std::map<int, std::vector<int>> NewRooms;
  // Logics that could not be read or walked: the map shows them without exits.
  std::vector<std::string> Problems;
};

// Reads the game folder's facts through the game layer.
GameFacts ReadGameFacts(const std::string& folder);

}  // namespace quillet::checks
