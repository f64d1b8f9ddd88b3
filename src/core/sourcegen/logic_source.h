#pragma once

#include <string>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"

namespace quillet {

// The room's starting logic as commented AGI logic source, every line ended by CR LF. References
// to reserved items carry the names of the table given when UseDefineNames is 1, and their plain
// AGI forms when it is 0. Throws CMallocFailedException when memory for the text runs out.
std::string BuildLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                             const DefineNameTable& names);

}  // namespace quillet
