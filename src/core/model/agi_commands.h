#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace quillet {

// The part of AGI's command set this program writes: every command and test it uses, with its
// name in the logic language, its opcode byte and the kinds of its arguments, kept as one table
// the way interpreters keep theirs. The compiled logic writes the opcodes, the source text the
// names; the number of arguments comes from the kinds.

// What an argument is, as the interpreter's own tables give it.
enum class ArgKind : std::uint8_t {
  Variable,   // a variable number
  Number,     // a plain value
  Flag,       // a flag number
  Object,     // an object number
  Message,    // a message number of this logic
  WordGroup,  // a word group of WORDS.TOK; the only kind that takes two bytes
};

inline constexpr std::size_t kMaxOpcodeArgs = 3;

// The kinds of an operation's arguments, in order.
class ArgKinds {
 public:
  constexpr ArgKinds(std::initializer_list<ArgKind> kinds) {
    for (const ArgKind kind : kinds) {
      kinds_[count_++] = kind;
    }
  }
  constexpr std::size_t size() const { return count_; }
  constexpr ArgKind operator[](std::size_t index) const { return kinds_[index]; }

 private:
  std::array<ArgKind, kMaxOpcodeArgs> kinds_{};
  std::size_t count_ = 0;
};

// The commands this program writes, in the order of kCommands.
enum class Command : std::uint8_t {
  Return,
  AssignN,
  NewRoom,
  LoadPic,
  DrawPic,
  ShowPic,
  DiscardPic,
  Draw,
  Position,
  SetHorizon,
  Print,
  StatusLineOn,
  AcceptInput,
};

// The tests this program writes, in the order of kTests.
enum class Test : std::uint8_t {
  EqualN,
  IsSet,
  Said,
};

// One command or test of the table: its identity in this program, its name in the AGI command
// set, its opcode byte, and its arguments.
template <class Op>
struct OpcodeInfo {
  Op Id;
  std::string_view Name;
  std::uint8_t Code;
  ArgKinds Args;
};

inline constexpr std::array<OpcodeInfo<Command>, 13> kCommands = [] {
  using enum ArgKind;
  return std::array<OpcodeInfo<Command>, 13>{{
      {Command::Return, "return", 0x00, {}},
      {Command::AssignN, "assignn", 0x03, {Variable, Number}},
      {Command::NewRoom, "new.room", 0x12, {Number}},
      {Command::LoadPic, "load.pic", 0x18, {Variable}},  // the variable holds the picture number
      {Command::DrawPic, "draw.pic", 0x19, {Variable}},
      {Command::ShowPic, "show.pic", 0x1A, {}},
      {Command::DiscardPic, "discard.pic", 0x1B, {Variable}},
      {Command::Draw, "draw", 0x23, {Object}},
      {Command::Position, "position", 0x25, {Object, Number, Number}},  // object, x, y
      {Command::SetHorizon, "set.horizon", 0x3F, {Number}},
      {Command::Print, "print", 0x65, {Message}},
      {Command::StatusLineOn, "status.line.on", 0x70, {}},
      {Command::AcceptInput, "accept.input", 0x78, {}},
  }};
}();

// `said` is written here with exactly one word group: its first argument, the word count, is
// always 1, and one group number follows.
inline constexpr std::array<OpcodeInfo<Test>, 3> kTests = [] {
  using enum ArgKind;
  return std::array<OpcodeInfo<Test>, 3>{{
      {Test::EqualN, "equaln", 0x01, {Variable, Number}},
      {Test::IsSet, "isset", 0x07, {Flag}},
      {Test::Said, "said", 0x0E, {Number, WordGroup}},  // word count, word group
  }};
}();

// Every entry stands at the index of its own enumerator, so Info can index the table directly.
template <class Table>
constexpr bool EntriesInEnumOrder(const Table& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].Id) != i) {
      return false;
    }
  }
  return true;
}
static_assert(EntriesInEnumOrder(kCommands));
static_assert(EntriesInEnumOrder(kTests));

constexpr const OpcodeInfo<Command>& Info(Command command) {
  return kCommands[static_cast<std::size_t>(command)];
}
constexpr const OpcodeInfo<Test>& Info(Test test) {
  return kTests[static_cast<std::size_t>(test)];
}

}  // namespace quillet
