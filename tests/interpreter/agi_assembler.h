#pragma once

// A tiny assembler for AGI logic bytecode, just enough to write the harness's own logics (logic 0
// and the stub room around the room under test) by command name instead of by raw bytes. It is
// deliberately separate from the compiled-logic generator under test, so that the two can only
// agree by both being right.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::testing::agi {

using Bytes = std::vector<std::uint8_t>;

// The tests of a condition block, in the order the interpreter evaluates them; all must hold.
class Condition {
 public:
  const Bytes& Encoded() const { return bytes_; }

 private:
  friend Condition Is(std::string_view test, std::initializer_list<std::uint8_t> arguments);
  friend Condition Said(std::initializer_list<std::uint16_t> wordGroups);
  friend Condition Not(const Condition& single);
  friend Condition AnyOf(std::initializer_list<Condition> alternatives);
  friend Condition operator&&(const Condition& left, const Condition& right);
  Bytes bytes_;
};

// One test by its AGI name ("equaln", "isset", "greatern"); throws std::invalid_argument on an
// unknown name or a wrong number of arguments.
Condition Is(std::string_view test, std::initializer_list<std::uint8_t> arguments);
// said with its word groups (the word count first, then each group, low byte first).
Condition Said(std::initializer_list<std::uint16_t> wordGroups);
// The test negated (0xFD in front of it).
Condition Not(const Condition& single);
// Holds when any of the tests holds (the tests between two 0xFC bytes).
Condition AnyOf(std::initializer_list<Condition> alternatives);
Condition operator&&(const Condition& left, const Condition& right);

// A run of commands and condition blocks.
class Code {
 public:
  // One command by its AGI name ("assignn", "new.room", "position"); throws
  // std::invalid_argument on an unknown name or a wrong number of arguments.
  Code& Do(std::string_view command, std::initializer_list<std::uint8_t> arguments = {});
  // A condition block: 0xFF, the tests, 0xFF, the body's size (16 bits, low byte first), the body.
  Code& If(const Condition& condition, const Code& body);
  // A condition block whose body ends with an else jump (0xFE and the else part's size) over the
  // else part, which follows it.
  Code& IfElse(const Condition& condition, const Code& body, const Code& elsePart);
  // The commands and blocks of more, after these.
  Code& Then(const Code& more);

  const Bytes& Encoded() const { return bytes_; }

 private:
  Bytes bytes_;
};

// A whole logic resource: the code length, the code, the message count, the end offset, the
// offset table and the message texts, encrypted with the interpreter's message key.
Bytes LogicResource(const Code& code, const std::vector<std::string>& messages = {});

}  // namespace quillet::testing::agi
