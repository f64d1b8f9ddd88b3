#pragma once

#include <string>

#include "definenames/define_name_table.h"
#include "model/logic_description.h"
#include "options/generator_options.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"

namespace quillet {

// The room's starting logic as commented AGI logic source, every line ended by CR LF. References
// to reserved items carry the names of the table given when UseDefineNames is 1, and their plain
// AGI forms when it is 0. Throws CMallocFailedException when memory for the text runs out.
std::string BuildLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                             const DefineNameTable& names);

// Builds the source and writes it out: to "<game folder>src/logic<N>.txt" when WriteToFile is 1
// (an unwritable file is reported in one "error" box and changes nothing on disk), then to the
// clipboard when WriteToClipboard is 1. The clipboard's CMallocFailedException and
// COpenClipboardFailedException reach the caller, after the file has been written.
void GenerateLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                         const DefineNameTable& names, const std::string& gameFolder,
                         platform::MessageBoxes& messageBoxes, platform::Clipboard& clipboard);

}  // namespace quillet
