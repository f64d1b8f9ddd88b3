#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/define_name_table.h"

namespace quillet {

inline constexpr std::string_view kDefineNameListHeader = "QUILLET DefineNameList 2.0";
inline constexpr std::string_view kDefineNameListFileName = "___deflist.dat";

// The 65 lines of the list file: the header, then every name in table order, each line ending
// with CR LF.
std::string FormatDefineNameList(const DefineNameTable& table);

// Reads names from the list file's bytes into the table, in table order, stopping at the first
// line that is not a legal name. True when the header was recognised. ListFilePath is untouched.
bool ParseDefineNameList(DefineNameTable& table, std::string_view bytes);

// Far more than the 65 lines of at most 100 characters a valid list file holds; whatever lies
// beyond cannot be read as names anyway.
inline constexpr std::size_t kMaxListFileBytes = 64 * 1024;

}  // namespace quillet
