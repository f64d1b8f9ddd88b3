#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/agi_commands.h"

namespace quillet {

// A command as the logic language writes it, "name(a, b);": its name from the command table and
// one text per argument the table gives it.
std::string CommandText(Command command, std::initializer_list<std::string_view> args = {});

// A test called as a condition writes it, "name(a)". `said` takes the words themselves here, not
// the word count and group the bytecode carries.
std::string TestText(Test test, std::initializer_list<std::string_view> args);

// A text in double quotes, as a print writes its message (as stored, escapes and all) and `said`
// its word.
std::string Quoted(std::string_view text);

}  // namespace quillet
