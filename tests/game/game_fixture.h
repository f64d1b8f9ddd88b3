#pragma once

// What the game layer's suites share: a small game of the tests' own, and the files of a folder
// as a whole, to tell what an operation changed.

#include <map>
#include <string>

#include "agi_game_image.h"

namespace quillet::game::test {

// Two logics (logic 2 in the second volume), a picture two entries share, a view, a sound, room
// for 7 logics in the directory, and WORDS.TOK and OBJECT.
testing::AgiGameImage SmallGame(int version);

// Every file of a folder and its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder);

// A logic resource of that many bytes that tells its number and which run made it.
std::string SomeLogic(int number, std::size_t size, char run = 'a');

}  // namespace quillet::game::test
