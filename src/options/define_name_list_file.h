#pragma once

#include <string>

#include "model/define_name_table.h"

namespace quillet {

// Writes the table's names to its ListFilePath, replacing any older file whole or not at all.
// False when the path is empty or the file cannot be written.
bool WriteDefineNameList(const DefineNameTable& table);

// Reads names from the list file at path into the table, in table order, stopping at the first
// line that is not a legal name. True when the header was recognised. ListFilePath is untouched.
bool ReadDefineNameList(DefineNameTable& table, const std::string& path);

}  // namespace quillet
