#pragma once

#include <cstddef>
#include <string_view>

namespace quillet::roomfile {

// How deep the tables and arrays of a TOML text nest, counted without building them: each part
// of a dotted key or table header is one level, each inline table or array one more. The TOML
// parser builds and frees deep nesting by recursion, so a few kilobytes of `a.a.a...` exhaust
// its stack; the text is measured first and refused when it goes deeper than a room file can
// use. Counting stops as soon as the depth passes limit, so the result is at most limit + 1.
// Text that is not valid TOML gives some depth; the parser reports what is wrong with it.
std::size_t TomlNestingDepth(std::string_view text, std::size_t limit);

// Whether the text might nest deeper than limit: every level past the first takes a '.', '[' or
// '{', so a text with at most limit - 1 of them cannot, which a plain count of them tells many
// times quicker than measuring. When true, TomlNestingDepth tells.
bool TomlNestingMayExceed(std::string_view text, std::size_t limit);

}  // namespace quillet::roomfile
