#pragma once

#include <string>
#include <string_view>

#include "definenames/define_name_table.h"

namespace quillet {

inline constexpr std::string_view kDefineNameListHeader = "QUILLET DefineNameList 2.0";
inline constexpr std::string_view kDefineNameListFileName = "___deflist.dat";

// The 65 lines of the list file: the header, then every name in table order, each line ending
// with CR LF.
std::string FormatDefineNameList(const DefineNameTable& table);

// Writes the table's names to its ListFilePath, replacing any older file whole or not at all.
// False when the path is empty or the file cannot be written.
bool WriteDefineNameList(const DefineNameTable& table);

// Reads names from the list file at path into the table, in table order, stopping at the first
// line that is not a legal name. True when the header was recognised. ListFilePath is untouched.
bool ReadDefineNameList(DefineNameTable& table, const std::string& path);
// The same, from the file's bytes.
bool ParseDefineNameList(DefineNameTable& table, std::string_view bytes);

}  // namespace quillet
