#include "game/logic_code_scan.h"

#include <array>
#include <string_view>
#include <utility>

namespace quillet::game {

namespace {

// How a command or test touches flags through its arguments.
enum class FlagUse : std::uint8_t {
  None,
  Named,       // one argument is a flag number
  InVariable,  // one argument is a variable that holds a flag number
};

struct Operation {
  std::string_view Name;
  std::uint8_t ArgCount;
  FlagUse Flag = FlagUse::None;
  std::uint8_t FlagArg = 0;  // which argument, when Flag is not None
};

constexpr Operation Plain(std::string_view name, std::uint8_t args) {
  return {name, args};
}
constexpr Operation WithFlag(std::string_view name, std::uint8_t args, std::uint8_t flagArg) {
  return {name, args, FlagUse::Named, flagArg};
}
constexpr Operation WithFlagInVariable(std::string_view name) {
  return {name, 1, FlagUse::InVariable, 0};
}

// AGI's commands, indexed by opcode, with their argument counts as the version 2.9 and 3
// interpreters read them. Every argument is one byte.
constexpr std::array kCommands = {
    Plain("return", 0),              // 0x00
    Plain("increment", 1),           // 0x01
    Plain("decrement", 1),           // 0x02
    Plain("assignn", 2),             // 0x03
    Plain("assignv", 2),             // 0x04
    Plain("addn", 2),                // 0x05
    Plain("addv", 2),                // 0x06
    Plain("subn", 2),                // 0x07
    Plain("subv", 2),                // 0x08
    Plain("lindirectv", 2),          // 0x09
    Plain("rindirect", 2),           // 0x0A
    Plain("lindirectn", 2),          // 0x0B
    WithFlag("set", 1, 0),           // 0x0C
    WithFlag("reset", 1, 0),         // 0x0D
    WithFlag("toggle", 1, 0),        // 0x0E
    WithFlagInVariable("set.v"),     // 0x0F
    WithFlagInVariable("reset.v"),   // 0x10
    WithFlagInVariable("toggle.v"),  // 0x11
    Plain("new.room", 1),            // 0x12
    Plain("new.room.v", 1),          // 0x13
    Plain("load.logics", 1),         // 0x14
    Plain("load.logics.v", 1),       // 0x15
    Plain("call", 1),                // 0x16
    Plain("call.v", 1),              // 0x17
    Plain("load.pic", 1),            // 0x18
    Plain("draw.pic", 1),            // 0x19
    Plain("show.pic", 0),            // 0x1A
    Plain("discard.pic", 1),         // 0x1B
    Plain("overlay.pic", 1),         // 0x1C
    Plain("show.pri.screen", 0),     // 0x1D
    Plain("load.view", 1),           // 0x1E
    Plain("load.view.v", 1),         // 0x1F
    Plain("discard.view", 1),        // 0x20
    Plain("animate.obj", 1),         // 0x21
    Plain("unanimate.all", 0),       // 0x22
    Plain("draw", 1),                // 0x23
    Plain("erase", 1),               // 0x24
    Plain("position", 3),            // 0x25
    Plain("position.v", 3),          // 0x26
    Plain("get.posn", 3),            // 0x27
    Plain("reposition", 3),          // 0x28
    Plain("set.view", 2),            // 0x29
    Plain("set.view.v", 2),          // 0x2A
    Plain("set.loop", 2),            // 0x2B
    Plain("set.loop.v", 2),          // 0x2C
    Plain("fix.loop", 1),            // 0x2D
    Plain("release.loop", 1),        // 0x2E
    Plain("set.cel", 2),             // 0x2F
    Plain("set.cel.v", 2),           // 0x30
    Plain("last.cel", 2),            // 0x31
    Plain("current.cel", 2),         // 0x32
    Plain("current.loop", 2),        // 0x33
    Plain("current.view", 2),        // 0x34
    Plain("number.of.loops", 2),     // 0x35
    Plain("set.priority", 2),        // 0x36
    Plain("set.priority.v", 2),      // 0x37
    Plain("release.priority", 1),    // 0x38
    Plain("get.priority", 2),        // 0x39
    Plain("stop.update", 1),         // 0x3A
    Plain("start.update", 1),        // 0x3B
    Plain("force.update", 1),        // 0x3C
    Plain("ignore.horizon", 1),      // 0x3D
    Plain("observe.horizon", 1),     // 0x3E
    Plain("set.horizon", 1),         // 0x3F
    Plain("object.on.water", 1),     // 0x40
    Plain("object.on.land", 1),      // 0x41
    Plain("object.on.anything", 1),  // 0x42
    Plain("ignore.objs", 1),         // 0x43
    Plain("observe.objs", 1),        // 0x44
    Plain("distance", 3),            // 0x45
    Plain("stop.cycling", 1),        // 0x46
    Plain("start.cycling", 1),       // 0x47
    Plain("normal.cycle", 1),        // 0x48
    WithFlag("end.of.loop", 2, 1),   // 0x49: the flag is set when the loop ends
    Plain("reverse.cycle", 1),       // 0x4A
    WithFlag("reverse.loop", 2, 1),  // 0x4B
    Plain("cycle.time", 2),          // 0x4C
    Plain("stop.motion", 1),         // 0x4D
    Plain("start.motion", 1),        // 0x4E
    Plain("step.size", 2),           // 0x4F
    Plain("step.time", 2),           // 0x50
    WithFlag("move.obj", 5, 4),      // 0x51: the flag is set when the object arrives
    WithFlag("move.obj.v", 5, 4),    // 0x52: the flag is a number here too
    WithFlag("follow.ego", 3, 2),    // 0x53
    Plain("wander", 1),              // 0x54
    Plain("normal.motion", 1),       // 0x55
    Plain("set.dir", 2),             // 0x56
    Plain("get.dir", 2),             // 0x57
    Plain("ignore.blocks", 1),       // 0x58
    Plain("observe.blocks", 1),      // 0x59
    Plain("block", 4),               // 0x5A
    Plain("unblock", 0),             // 0x5B
    Plain("get", 1),                 // 0x5C
    Plain("get.v", 1),               // 0x5D
    Plain("drop", 1),                // 0x5E
    Plain("put", 2),                 // 0x5F
    Plain("put.v", 2),               // 0x60
    Plain("get.room.v", 2),          // 0x61
    Plain("load.sound", 1),          // 0x62
    WithFlag("sound", 2, 1),         // 0x63: the flag is set when the sound ends
    Plain("stop.sound", 0),          // 0x64
    Plain("print", 1),               // 0x65
    Plain("print.v", 1),             // 0x66
    Plain("display", 3),             // 0x67
    Plain("display.v", 3),           // 0x68
    Plain("clear.lines", 3),         // 0x69
    Plain("text.screen", 0),         // 0x6A
    Plain("graphics", 0),            // 0x6B
    Plain("set.cursor.char", 1),     // 0x6C
    Plain("set.text.attribute", 2),  // 0x6D
    Plain("shake.screen", 1),        // 0x6E
    Plain("configure.screen", 3),    // 0x6F
    Plain("status.line.on", 0),      // 0x70
    Plain("status.line.off", 0),     // 0x71
    Plain("set.string", 2),          // 0x72
    Plain("get.string", 5),          // 0x73
    Plain("word.to.string", 2),      // 0x74
    Plain("parse", 1),               // 0x75
    Plain("get.num", 2),             // 0x76
    Plain("prevent.input", 0),       // 0x77
    Plain("accept.input", 0),        // 0x78
    Plain("set.key", 3),             // 0x79
    Plain("add.to.pic", 7),          // 0x7A
    Plain("add.to.pic.v", 7),        // 0x7B
    Plain("status", 0),              // 0x7C
    Plain("save.game", 0),           // 0x7D
    Plain("restore.game", 0),        // 0x7E
    Plain("init.disk", 0),           // 0x7F
    Plain("restart.game", 0),        // 0x80
    Plain("show.obj", 1),            // 0x81
    Plain("random", 3),              // 0x82
    Plain("program.control", 0),     // 0x83
    Plain("player.control", 0),      // 0x84
    Plain("obj.status.v", 1),        // 0x85
    Plain("quit", 1),                // 0x86
    Plain("show.mem", 0),            // 0x87
    Plain("pause", 0),               // 0x88
    Plain("echo.line", 0),           // 0x89
    Plain("cancel.line", 0),         // 0x8A
    Plain("init.joy", 0),            // 0x8B
    Plain("toggle.monitor", 0),      // 0x8C
    Plain("version", 0),             // 0x8D
    Plain("script.size", 1),         // 0x8E
    Plain("set.game.id", 1),         // 0x8F
    Plain("log", 1),                 // 0x90
    Plain("set.scan.start", 0),      // 0x91
    Plain("reset.scan.start", 0),    // 0x92
    Plain("reposition.to", 3),       // 0x93
    Plain("reposition.to.v", 3),     // 0x94
    Plain("trace.on", 0),            // 0x95
    Plain("trace.info", 3),          // 0x96
    Plain("print.at", 4),            // 0x97
    Plain("print.at.v", 4),          // 0x98
    Plain("discard.view.v", 1),      // 0x99
    Plain("clear.text.rect", 5),     // 0x9A
    Plain("set.upper.left", 2),      // 0x9B
    Plain("set.menu", 1),            // 0x9C
    Plain("set.menu.item", 2),       // 0x9D
    Plain("submit.menu", 0),         // 0x9E
    Plain("enable.item", 1),         // 0x9F
    Plain("disable.item", 1),        // 0xA0
    Plain("menu.input", 0),          // 0xA1
    Plain("show.obj.v", 1),          // 0xA2
    Plain("open.dialogue", 0),       // 0xA3
    Plain("close.dialogue", 0),      // 0xA4
    Plain("mul.n", 2),               // 0xA5
    Plain("mul.v", 2),               // 0xA6
    Plain("div.n", 2),               // 0xA7
    Plain("div.v", 2),               // 0xA8
    Plain("close.window", 0),        // 0xA9
    Plain("set.simple", 1),          // 0xAA
    Plain("push.script", 0),         // 0xAB
    Plain("pop.script", 0),          // 0xAC
    Plain("hold.key", 0),            // 0xAD
    Plain("set.pri.base", 1),        // 0xAE
    Plain("discard.sound", 1),       // 0xAF
    Plain("hide.mouse", 0),          // 0xB0
    Plain("allow.menu", 1),          // 0xB1
    Plain("show.mouse", 0),          // 0xB2
    Plain("fence.mouse", 4),         // 0xB3
    Plain("mouse.posn", 2),          // 0xB4
    Plain("release.key", 0),         // 0xB5
    Plain("adj.ego.move.to.xy", 0),  // 0xB6
};

// AGI's tests, indexed by opcode. said (0x0E) has a word list of its own length instead.
constexpr std::array kTests = {
    Plain("", 0),                       // 0x00: no test has it
    Plain("equaln", 2),                 // 0x01
    Plain("equalv", 2),                 // 0x02
    Plain("lessn", 2),                  // 0x03
    Plain("lessv", 2),                  // 0x04
    Plain("greatern", 2),               // 0x05
    Plain("greaterv", 2),               // 0x06
    WithFlag("isset", 1, 0),            // 0x07
    WithFlagInVariable("isset.v"),      // 0x08
    Plain("has", 1),                    // 0x09
    Plain("obj.in.room", 2),            // 0x0A
    Plain("posn", 5),                   // 0x0B
    Plain("controller", 1),             // 0x0C
    Plain("have.key", 0),               // 0x0D
    Plain("said", 0),                   // 0x0E
    Plain("compare.strings", 2),        // 0x0F
    Plain("obj.in.box", 5),             // 0x10
    Plain("center.posn", 5),            // 0x11
    Plain("right.posn", 5),             // 0x12
    Plain("in.motion.using.mouse", 0),  // 0x13
};

constexpr std::uint8_t kNewRoom = 0x12;
constexpr std::uint8_t kNewRoomV = 0x13;
constexpr std::uint8_t kSaid = 0x0E;
constexpr std::uint8_t kNoTest = 0x00;

// The bytes that shape the code around the operations.
constexpr std::uint8_t kIf = 0xFF;    // opens and closes a block's tests; a 16-bit size follows
constexpr std::uint8_t kElse = 0xFE;  // a jump by a 16-bit offset
constexpr std::uint8_t kNot = 0xFD;   // negates the test after it
constexpr std::uint8_t kOr = 0xFC;    // opens and closes an "or" group of tests

// Room numbers are one byte.
constexpr std::size_t kRoomCount = 256;
constexpr std::size_t kCodeLengthBytes = 2;
constexpr std::size_t kJumpBytes = 2;
// said's word groups take two bytes each.
constexpr std::size_t kWordGroupBytes = 2;

std::string Hex(std::uint8_t byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

class CodeReader {
 public:
  CodeReader(std::span<const std::uint8_t> resource, std::size_t end)
      : resource_(resource), end_(end) {}

  LogicCodeScan Read() {
    while (scan_.Complete() && at_ < end_) {
      ReadStatement();
    }
    Finish();
    return std::move(scan_);
  }

 private:
  void ReadStatement() {
    const std::size_t start = at_;
    const std::uint8_t byte = resource_[at_++];
    if (byte == kIf) {
      ReadCondition();
      Skip(kJumpBytes, start, "block size");
    } else if (byte == kElse) {
      Skip(kJumpBytes, start, "else jump");
    } else if (byte < kCommands.size()) {
      ReadOperation(kCommands[byte], byte, start, true);
    } else {
      Fail(start, "unknown command " + Hex(byte));
    }
  }

  // The tests up to the closing kIf, with their "not" and "or" marks.
  void ReadCondition() {
    while (scan_.Complete()) {
      if (at_ >= end_) {
        Fail(at_, "a condition is cut off by the end of the code");
        return;
      }
      const std::size_t start = at_;
      const std::uint8_t byte = resource_[at_++];
      if (byte == kIf) {
        return;
      }
      if (byte == kNot || byte == kOr) {
        continue;
      }
      if (byte == kSaid) {
        ReadSaid(start);
      } else if (byte != kNoTest && byte < kTests.size()) {
        ReadOperation(kTests[byte], byte, start, false);
      } else {
        Fail(start, "unknown test " + Hex(byte));
      }
    }
  }

  void ReadSaid(std::size_t start) {
    if (!Has(1)) {
      Fail(start, "said is cut off by the end of the code");
      return;
    }
    const std::size_t words = resource_[at_++];
    Skip(words * kWordGroupBytes, start, "said");
  }

  void ReadOperation(const Operation& operation, std::uint8_t opcode, std::size_t start,
                     bool command) {
    if (!Has(operation.ArgCount)) {
      Fail(start, std::string(operation.Name) + " is cut off by the end of the code");
      return;
    }
    const std::span<const std::uint8_t> args = resource_.subspan(at_, operation.ArgCount);
    at_ += operation.ArgCount;
    if (operation.Flag == FlagUse::Named) {
      scan_.Use.Flags.set(args[operation.FlagArg]);
    } else if (operation.Flag == FlagUse::InVariable) {
      scan_.Use.FlagThroughVariable = true;
    }
    if (command && opcode == kNewRoom) {
      rooms_.set(args[0]);
    } else if (command && opcode == kNewRoomV) {
      scan_.Use.NewRoomThroughVariable = true;
    }
  }

  bool Has(std::size_t bytes) const { return end_ - at_ >= bytes; }

  void Skip(std::size_t bytes, std::size_t start, std::string_view what) {
    if (!Has(bytes)) {
      Fail(start, std::string(what) + " is cut off by the end of the code");
      return;
    }
    at_ += bytes;
  }

  // The first problem is the one that counts: what follows it was not read.
  void Fail(std::size_t offset, const std::string& why) {
    if (scan_.Complete()) {
      scan_.Problem = why + " at offset " + std::to_string(offset);
    }
  }

  void Finish() {
    for (std::size_t room = 0; room < rooms_.size(); ++room) {
      if (rooms_.test(room)) {
        scan_.Use.NewRoomTargets.push_back(static_cast<std::uint8_t>(room));
      }
    }
  }

  std::span<const std::uint8_t> resource_;
  std::size_t end_;
  std::size_t at_ = kCodeLengthBytes;
  std::bitset<kRoomCount> rooms_;
  LogicCodeScan scan_;
};

}  // namespace

LogicCodeScan ScanLogicCode(std::span<const std::uint8_t> logicResource) {
  if (logicResource.size() < kCodeLengthBytes) {
    LogicCodeScan scan;
    scan.Problem = "the logic is shorter than its code length";
    return scan;
  }
  const std::size_t codeLength =
      static_cast<std::size_t>(logicResource[0]) | static_cast<std::size_t>(logicResource[1]) << 8;
  if (codeLength > logicResource.size() - kCodeLengthBytes) {
    LogicCodeScan scan;
    scan.Problem = "the code length " + std::to_string(codeLength) + " runs past the logic's " +
                   std::to_string(logicResource.size()) + " bytes";
    return scan;
  }
  return CodeReader(logicResource, kCodeLengthBytes + codeLength).Read();
}

}  // namespace quillet::game
