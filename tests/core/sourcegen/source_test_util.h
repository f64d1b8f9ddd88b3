#pragma once

#include <string>
#include <string_view>

#include "model/generator_options.h"
#include "model/logic_description.h"
#include "sample_rooms.h"

namespace quillet::testing {

// Names a parameterised case by its Name field.
struct CaseName {
  template <class Info>
  std::string operator()(const Info& param) const {
    return std::string(param.param.Name);
  }
};

// The text with every LF turned into CR LF, so expected output can be written as raw strings.
std::string Crlf(std::string_view text);

using samples::BareOptions;

using samples::ForestPathRoom;

// Empty when every brace closes one opened at the same indentation and every line ends with
// CR LF; otherwise what went wrong and on which line.
std::string CheckBraceStructure(const std::string& text);

}  // namespace quillet::testing
