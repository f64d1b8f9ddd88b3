#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/generator_options.h"
#include "model/limits.h"
#include "platform/folder_lock.h"
#include "platform/ui.h"

namespace quillet {

// The longest name Generate puts after the game folder: the source file of logic 255.
inline constexpr std::string_view kLongestOutputName = "src/logic255.txt";
// A game path of this many characters or more is refused: the longest output name must still fit
// in a path of kMaxPathChars characters.
inline constexpr std::size_t kTooLongGamePathChars = kMaxPathChars - kLongestOutputName.size();

// The part of Generate that makes the game folder ready for the files the options ask for: reads
// the Game Path field (browsing when it is empty), checks its length, offers to create a missing
// game folder and, when the source goes to a file, a missing src folder, and asks before each
// existing output file is replaced. Everything is asked before anything is written. Returns the
// game folder ending with the separator, or none when Generate must stop (the user has been told
// or has said No).
//
// From the moment the game folder exists, this run takes its turn with other Quillet runs that
// write the folder: `lock` holds the folder for the checks and for the write that follows, and
// another run's turn is waited for (lockWait at most, then the output error box says so).
std::optional<std::string> PrepareGameFolder(platform::Ui& ui, platform::Window& mainWindow,
                                             const GeneratorOptions& options,
                                             std::int32_t logicNumber, platform::FolderLock& lock,
                                             std::chrono::milliseconds lockWait);

// Only the first steps of that: the Game Path field read (browsing when it is empty) and its
// length checked, with the same boxes, for a command that reads the game and writes nothing in it.
// The game folder ending with the separator, or none when the user has been told.
std::optional<std::string> ReadGamePath(platform::Ui& ui, platform::Window& mainWindow);

}  // namespace quillet
