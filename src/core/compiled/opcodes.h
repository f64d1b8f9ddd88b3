#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace quillet {

// The part of the AGI logic bytecode this generator writes: every command and test it uses, with
// its opcode byte and the layout of its arguments, kept as one table the way interpreters keep
// theirs. A command or test is its opcode byte followed by its arguments.

// Width of one argument in the bytecode. Most arguments are one byte; a word group number of
// `said` takes two, low byte first.
enum class ArgWidth : std::uint8_t { Byte, Word };

inline constexpr std::size_t kMaxOpcodeArgs = 3;

// The commands this generator writes, in the order of kCommands.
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

// The tests this generator writes, in the order of kTests.
enum class Test : std::uint8_t {
  EqualN,
  IsSet,
  Said,
};

// One command or test of the table: its identity in this program, its name in the AGI command
// set, its opcode byte, and the widths of its arguments.
template <class Op>
struct OpcodeInfo {
  Op Id;
  std::string_view Name;
  std::uint8_t Code;
  std::uint8_t ArgCount;
  std::array<ArgWidth, kMaxOpcodeArgs> Args;
};

// The tables name argument widths by their short names, Byte and Word.
inline constexpr std::array<OpcodeInfo<Command>, 13> kCommands = [] {
  using enum ArgWidth;
  return std::array<OpcodeInfo<Command>, 13>{{
      {Command::Return, "return", 0x00, 0, {}},
      {Command::AssignN, "assignn", 0x03, 2, {Byte, Byte}},  // variable, value
      {Command::NewRoom, "new.room", 0x12, 1, {Byte}},       // room number
      {Command::LoadPic, "load.pic", 0x18, 1, {Byte}},       // variable holding the picture number
      {Command::DrawPic, "draw.pic", 0x19, 1, {Byte}},       // variable
      {Command::ShowPic, "show.pic", 0x1A, 0, {}},
      {Command::DiscardPic, "discard.pic", 0x1B, 1, {Byte}},         // variable
      {Command::Draw, "draw", 0x23, 1, {Byte}},                      // object
      {Command::Position, "position", 0x25, 3, {Byte, Byte, Byte}},  // object, x, y
      {Command::SetHorizon, "set.horizon", 0x3F, 1, {Byte}},         // y
      {Command::Print, "print", 0x65, 1, {Byte}},                    // message number
      {Command::StatusLineOn, "status.line.on", 0x70, 0, {}},
      {Command::AcceptInput, "accept.input", 0x78, 0, {}},
  }};
}();

// `said` is written here with exactly one word group: its first argument, the word count, is
// always 1, and one 16-bit group number follows.
inline constexpr std::array<OpcodeInfo<Test>, 3> kTests = [] {
  using enum ArgWidth;
  return std::array<OpcodeInfo<Test>, 3>{{
      {Test::EqualN, "equaln", 0x01, 2, {Byte, Byte}},  // variable, value
      {Test::IsSet, "isset", 0x07, 1, {Byte}},          // flag
      {Test::Said, "said", 0x0E, 2, {Byte, Word}},      // word count, word group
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

// Marker bytes that shape the code around the commands.
inline constexpr std::uint8_t kIfMarker = 0xFF;    // before and after a block's tests
inline constexpr std::uint8_t kElseMarker = 0xFE;  // ends a body that has an else part
inline constexpr std::uint8_t kNotMarker = 0xFD;   // negates the test after it
inline constexpr std::uint8_t kOrMarker = 0xFC;    // before and after an "or" group of tests

constexpr const OpcodeInfo<Command>& Info(Command command) {
  return kCommands[static_cast<std::size_t>(command)];
}
constexpr const OpcodeInfo<Test>& Info(Test test) {
  return kTests[static_cast<std::size_t>(test)];
}

// Hands the bytes of one operation to appendByte: the opcode, then each argument in its width
// (the low 8 or 16 bits of the value, low byte first). Returns the number of bytes. The caller
// passes exactly the table's ArgCount values.
template <class Op, class AppendByte>
std::size_t EncodeOperation(const OpcodeInfo<Op>& info, std::initializer_list<std::int32_t> args,
                            AppendByte&& appendByte) {
  assert(args.size() == info.ArgCount);
  appendByte(info.Code);
  std::size_t length = 1;
  std::size_t index = 0;
  for (const std::int32_t value : args) {
    if (index == info.ArgCount) {
      break;
    }
    const auto bits = static_cast<std::uint32_t>(value);
    appendByte(static_cast<std::uint8_t>(bits & 0xFFu));
    ++length;
    if (info.Args[index] == ArgWidth::Word) {
      appendByte(static_cast<std::uint8_t>((bits >> 8) & 0xFFu));
      ++length;
    }
    ++index;
  }
  return length;
}

}  // namespace quillet
