#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"

namespace quillet {

// The room's starting logic as commented AGI logic source, every line ended by CR LF. References
// to reserved items carry the names of the table given when UseDefineNames is 1, and their plain
// AGI forms when it is 0. Throws CMallocFailedException when memory for the text runs out.
std::string BuildLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                             const DefineNameTable& names);

// No source text is made past this size. The text grows with the square of the ego position list
// (each entry nests one level deeper), so a list of thousands would make hundreds of megabytes that
// no editor or compiler takes; one entry for every room a game can have (256), at the widest
// indentation and with every comment, stays well below it.
inline constexpr std::size_t kMaxLogicSourceBytes = 16 * 1024 * 1024;
inline constexpr std::string_view kLogicSourceTooLargeText =
    "couldn't make logic source: the room's source text would be larger than 16 MiB. Use fewer "
    "ego positions.";

// The source text, or why there is none.
struct LogicSource {
  std::string Text;          // empty when refused
  std::string_view Refusal;  // empty when the text is good

  bool Refused() const { return !Refusal.empty(); }
};

// BuildLogicSource for output: a room whose text would pass kMaxLogicSourceBytes is refused, and
// the text stops growing once it is past the limit, so the refusal costs no more memory than that.
LogicSource BuildBoundedLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                                    const DefineNameTable& names);

}  // namespace quillet
