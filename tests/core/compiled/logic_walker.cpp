#include "logic_walker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>

namespace quillet::testing {

namespace {

// Argument counts of the AGI commands the generator writes, from the AGI command set.
const std::map<std::uint8_t, std::size_t> kCommandArgs = {
    {0x03, 2}, {0x12, 1}, {0x18, 1}, {0x19, 1}, {0x1A, 0}, {0x1B, 1},
    {0x23, 1}, {0x25, 3}, {0x3F, 1}, {0x65, 1}, {0x70, 0}, {0x78, 0},
};

class Walker {
 public:
  Walker(const Bytes& file, const WalkState& state) : file_(file), state_(state) {
    if (file.size() < 2) {
      Fail("file shorter than its code length");
      return;
    }
    end_ = 2 + (static_cast<std::size_t>(file[0]) | static_cast<std::size_t>(file[1]) << 8);
    if (end_ > file.size()) {
      Fail("code length past the end of the file");
    }
  }

  std::vector<ExecutedCommand> Run() {
    std::size_t ip = 2;
    // Every byte runs at most once in a cycle of this code, which has no loops.
    for (std::size_t steps = 0; !failed_ && steps <= end_; ++steps) {
      const std::optional<std::uint8_t> op = Byte(ip++);
      if (!op) {
        break;
      }
      if (*op == 0x00) {
        return executed_;
      }
      if (*op == 0xFF) {
        const bool holds = Tests(ip);
        const std::optional<std::uint16_t> size = Word(ip);
        ip += 2;
        if (size && !holds) {
          ip += *size;
        }
      } else if (*op == 0xFE) {
        const std::optional<std::uint16_t> jump = Word(ip);
        ip += 2;
        if (jump) {
          ip = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(ip) +
                                        static_cast<std::int16_t>(*jump));
        }
      } else {
        const auto known = kCommandArgs.find(*op);
        if (known == kCommandArgs.end()) {
          Fail("unknown command byte");
          break;
        }
        ExecutedCommand command{*op, {}};
        for (std::size_t i = 0; i < known->second; ++i) {
          if (const auto arg = Byte(ip++)) {
            command.Args.push_back(*arg);
          }
        }
        executed_.push_back(command);
      }
    }
    Fail("the code ended without a return");
    return executed_;
  }

 private:
  void Fail(const char* what) {
    if (!failed_) {
      ADD_FAILURE() << "walking the compiled logic: " << what;
    }
    failed_ = true;
  }
  std::optional<std::uint8_t> Byte(std::size_t at) {
    if (at < 2 || at >= end_) {
      Fail("read outside the code area");
      return std::nullopt;
    }
    return file_[at];
  }
  std::optional<std::uint16_t> Word(std::size_t at) {
    const auto low = Byte(at);
    const auto high = Byte(at + 1);
    if (!low || !high) {
      return std::nullopt;
    }
    return static_cast<std::uint16_t>(*low | *high << 8);
  }

  // Reads the tests after the opening 0xFF up to and including the closing 0xFF.
  bool Tests(std::size_t& ip) {
    bool all = true;
    bool negate = false;
    bool inOr = false;
    bool orResult = false;
    while (!failed_) {
      const auto op = Byte(ip++);
      if (!op || *op == 0xFF) {
        break;
      }
      if (*op == 0xFD) {
        negate = true;
        continue;
      }
      if (*op == 0xFC) {
        if (inOr) {
          all = all && orResult;
        }
        inOr = !inOr;
        orResult = false;
        continue;
      }
      bool result = false;
      if (*op == 0x01) {
        const auto var = Byte(ip++);
        const auto value = Byte(ip++);
        result = var && value && state_.Vars[*var] == *value;
      } else if (*op == 0x07) {
        const auto flag = Byte(ip++);
        result = flag && state_.Flags[*flag];
      } else if (*op == 0x0E) {
        const auto count = Byte(ip++);
        std::vector<std::uint16_t> words;
        for (std::size_t i = 0; count && i < *count; ++i, ip += 2) {
          if (const auto word = Word(ip)) {
            words.push_back(*word);
          }
        }
        result = words == state_.SaidGroups;
      } else {
        Fail("unknown test byte");
        break;
      }
      result = negate ? !result : result;
      negate = false;
      if (inOr) {
        orResult = orResult || result;
      } else {
        all = all && result;
      }
    }
    return all;
  }

  const Bytes& file_;
  const WalkState& state_;
  std::size_t end_ = 0;
  bool failed_ = false;
  std::vector<ExecutedCommand> executed_;
};

}  // namespace

std::vector<ExecutedCommand> WalkLogic(const Bytes& file, const WalkState& state) {
  return Walker(file, state).Run();
}

}  // namespace quillet::testing
