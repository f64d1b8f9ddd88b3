#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"

namespace quillet {

// The shown message when the source file cannot be written.
inline constexpr std::string_view kSourceFileErrorText = "could not open file for logic source";

// "<game folder>src/logic<N>.txt". The game folder normally ends with the separator; one is put
// in between when it does not.
std::string LogicSourcePath(const std::string& gameFolder, std::int32_t logicNumber);

// The folders a symbolic link among the game folder's outputs may lead into: the game folder and
// its src folder (each where its own links lead). A game folder from someone else cannot aim a
// replacement at any other file of the user's.
std::vector<std::string> GameOutputLinkFolders(const std::string& gameFolder);

// Replaces the file with the text, or leaves whatever was there untouched and shows the error box
// (no owner, OK only); a link at path is written through only into linkFolders (none: anywhere).
// False when the file was not written.
bool WriteLogicSourceFile(const std::string& path, std::string_view text,
                          platform::MessageBoxes& messageBoxes,
                          std::span<const std::string> linkFolders = {});

// Puts the text on the clipboard; an empty text leaves the clipboard alone. The clipboard's
// exceptions pass to the caller.
void CopyTextToClipboard(std::string_view text, platform::Clipboard& clipboard);

// Builds the source and writes it out: to "<game folder>src/logic<N>.txt" when WriteToFile is 1
// (an unwritable file is reported in one "error" box and changes nothing on disk; a room whose
// text would pass the size limit is refused in one and goes nowhere), then to the
// clipboard when WriteToClipboard is 1. The clipboard's CMallocFailedException and
// COpenClipboardFailedException reach the caller, after the file has been written.
void GenerateLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                         const DefineNameTable& names, const std::string& gameFolder,
                         platform::MessageBoxes& messageBoxes, platform::Clipboard& clipboard);

}  // namespace quillet
