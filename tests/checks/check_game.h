#pragma once

#include <map>
#include <string>
#include <vector>

#include "checks/game_facts.h"
#include "temp_folder.h"

namespace quillet::testing {

// What a game the checks tests build holds.
struct CheckGameContents {
  // Logic number, and the rooms its edges lead to (left, right, bottom, horizon; -1 for none):
  // the logics are this program's own compiled logics of such rooms, so each has the new.room
  // commands of a real room.
  std::map<int, std::vector<int>> Logics;
  std::vector<int> Pictures;
  std::map<std::string, int> Words;
  bool HasWordsTok = true;
};

// Writes the game into a folder of its own under folder and reads its facts back, as the
// checks read a game folder.
checks::GameFacts BuildCheckGame(const TempFolder& folder, const std::string& name,
                                 const CheckGameContents& contents);

}  // namespace quillet::testing
