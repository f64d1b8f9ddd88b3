#include "agi_assembler.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace quillet::testing::agi {

namespace {

struct Opcode {
  std::string_view name;
  std::uint8_t code;
  std::size_t argumentCount;
};

// The commands the harness uses, with their AGI opcodes.
constexpr std::array kCommands = {
    Opcode{"return", 0x00, 0},       Opcode{"increment", 0x01, 1},
    Opcode{"assignn", 0x03, 2},      Opcode{"set", 0x0C, 1},
    Opcode{"reset", 0x0D, 1},        Opcode{"toggle", 0x0E, 1},
    Opcode{"set.v", 0x0F, 1},        Opcode{"reset.v", 0x10, 1},
    Opcode{"toggle.v", 0x11, 1},     Opcode{"new.room", 0x12, 1},
    Opcode{"new.room.v", 0x13, 1},   Opcode{"call.v", 0x17, 1},
    Opcode{"load.pic", 0x18, 1},     Opcode{"draw.pic", 0x19, 1},
    Opcode{"show.pic", 0x1A, 0},     Opcode{"discard.pic", 0x1B, 1},
    Opcode{"load.view", 0x1E, 1},    Opcode{"animate.obj", 0x21, 1},
    Opcode{"draw", 0x23, 1},         Opcode{"position", 0x25, 3},
    Opcode{"set.view", 0x29, 2},     Opcode{"set.horizon", 0x3F, 1},
    Opcode{"end.of.loop", 0x49, 2},  Opcode{"reverse.loop", 0x4B, 2},
    Opcode{"move.obj", 0x51, 5},     Opcode{"move.obj.v", 0x52, 5},
    Opcode{"follow.ego", 0x53, 3},   Opcode{"sound", 0x63, 2},
    Opcode{"print", 0x65, 1},        Opcode{"status.line.on", 0x70, 0},
    Opcode{"set.string", 0x72, 2},   Opcode{"parse", 0x75, 1},
    Opcode{"accept.input", 0x78, 0}, Opcode{"quit", 0x86, 1},
};

// The condition tests, with their AGI opcodes.
constexpr std::array kTests = {
    Opcode{"equaln", 0x01, 2},
    Opcode{"greatern", 0x05, 2},
    Opcode{"isset", 0x07, 1},
    Opcode{"isset.v", 0x08, 1},
};

// said: its word count, then each word group, low byte first.
constexpr std::uint8_t kSaid = 0x0E;

constexpr std::uint8_t kBlockMark = 0xFF;
constexpr std::uint8_t kElseMark = 0xFE;
constexpr std::uint8_t kNotMark = 0xFD;
constexpr std::uint8_t kOrMark = 0xFC;

// The interpreter decrypts logic messages with this key, byte by byte, running on across texts.
constexpr std::string_view kMessageKey = "Avis Durgan";

// Byte by byte: GCC 12 at -O2 and above takes a range insert into a vector this small for an
// overflow (-Warray-bounds, -Wstringop-overflow) where there is none.
template <class Range>
void AppendEach(Bytes& to, const Range& more) {
  for (const std::uint8_t byte : more) {
    to.push_back(byte);
  }
}

template <std::size_t N>
Bytes Encode(const std::array<Opcode, N>& table, std::string_view name,
             std::initializer_list<std::uint8_t> arguments) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [name](const Opcode& opcode) { return opcode.name == name; });
  if (found == table.end()) {
    throw std::invalid_argument("no AGI opcode named " + std::string(name));
  }
  if (arguments.size() != found->argumentCount) {
    throw std::invalid_argument(std::string(name) + " takes " +
                                std::to_string(found->argumentCount) + " arguments");
  }
  Bytes bytes{found->code};
  AppendEach(bytes, arguments);
  return bytes;
}

void Append(Bytes& to, const Bytes& more) {
  AppendEach(to, more);
}

void AppendWord(Bytes& to, std::size_t value) {
  if (value > 0xFFFF) {
    throw std::invalid_argument("a 16-bit field cannot hold " + std::to_string(value));
  }
  to.push_back(static_cast<std::uint8_t>(value & 0xFF));
  to.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

Condition Is(std::string_view test, std::initializer_list<std::uint8_t> arguments) {
  Condition condition;
  condition.bytes_ = Encode(kTests, test, arguments);
  return condition;
}

Condition Said(std::initializer_list<std::uint16_t> wordGroups) {
  Condition condition;
  condition.bytes_.push_back(kSaid);
  condition.bytes_.push_back(static_cast<std::uint8_t>(wordGroups.size()));
  for (const std::uint16_t group : wordGroups) {
    AppendWord(condition.bytes_, group);
  }
  return condition;
}

Condition Not(const Condition& single) {
  Condition condition;
  condition.bytes_.push_back(kNotMark);
  Append(condition.bytes_, single.bytes_);
  return condition;
}

Condition AnyOf(std::initializer_list<Condition> alternatives) {
  Condition condition;
  condition.bytes_.push_back(kOrMark);
  for (const Condition& alternative : alternatives) {
    Append(condition.bytes_, alternative.bytes_);
  }
  condition.bytes_.push_back(kOrMark);
  return condition;
}

Condition operator&&(const Condition& left, const Condition& right) {
  Condition condition = left;
  Append(condition.bytes_, right.bytes_);
  return condition;
}

Code& Code::Do(std::string_view command, std::initializer_list<std::uint8_t> arguments) {
  Append(bytes_, Encode(kCommands, command, arguments));
  return *this;
}

Code& Code::If(const Condition& condition, const Code& body) {
  bytes_.push_back(kBlockMark);
  Append(bytes_, condition.Encoded());
  bytes_.push_back(kBlockMark);
  AppendWord(bytes_, body.bytes_.size());
  Append(bytes_, body.bytes_);
  return *this;
}

Code& Code::IfElse(const Condition& condition, const Code& body, const Code& elsePart) {
  Code bodyWithJump = body;
  bodyWithJump.bytes_.push_back(kElseMark);
  AppendWord(bodyWithJump.bytes_, elsePart.bytes_.size());
  If(condition, bodyWithJump);
  Append(bytes_, elsePart.bytes_);
  return *this;
}

Code& Code::Then(const Code& more) {
  Append(bytes_, more.bytes_);
  return *this;
}

Bytes LogicResource(const Code& code, const std::vector<std::string>& messages) {
  Bytes resource;
  AppendWord(resource, code.Encoded().size());
  Append(resource, code.Encoded());

  // Offsets count from the end-offset field; the first text follows the offset table.
  Bytes offsets;
  Bytes texts;
  std::size_t distance = 2 + 2 * messages.size();
  std::size_t keyPosition = 0;
  for (const std::string& message : messages) {
    AppendWord(offsets, distance);
    for (std::size_t i = 0; i <= message.size(); ++i) {
      const auto plain = i < message.size() ? static_cast<std::uint8_t>(message[i]) : 0;
      const auto key = static_cast<std::uint8_t>(kMessageKey[keyPosition]);
      texts.push_back(static_cast<std::uint8_t>(plain ^ key));
      keyPosition = (keyPosition + 1) % kMessageKey.size();
    }
    distance += message.size() + 1;
  }
  resource.push_back(static_cast<std::uint8_t>(messages.size()));
  AppendWord(resource, distance);
  Append(resource, offsets);
  Append(resource, texts);
  return resource;
}

}  // namespace quillet::testing::agi
