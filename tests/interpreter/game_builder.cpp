#include "game_builder.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "agi_game_image.h"
#include "temp_folder.h"

namespace quillet::testing::agi {

namespace {

using testing::AgiGameImage;
using testing::AgiKind;

constexpr int kResourceSlots = 256;

// AGI's own numbers that the harness logics use: variables v0 (room_no) and v6 (ego_dir), v21
// (a message box closes by itself after v21 half seconds), flag f5 (new_room), object 0 (ego),
// view 0 (ego's), string s1 for the typed text, which is logic 0's only message.
constexpr std::uint8_t kRoomNo = 0;
constexpr std::uint8_t kEgoDir = 6;
constexpr std::uint8_t kMessageTimer = 21;
constexpr std::uint8_t kNewRoom = 5;
constexpr std::uint8_t kEgo = 0;
constexpr std::uint8_t kEgoView = 0;
constexpr std::uint8_t kTypedString = 1;
constexpr std::uint8_t kTypedMessage = 1;
// The harness's own, out of a room logic's usual way: v220 counts the cycles spent in the room,
// f220 says the room has been entered.
constexpr std::uint8_t kRoomCycles = 220;
constexpr std::uint8_t kRoomEntered = 220;

// A picture is a stream of drawing actions ending with this byte; alone it draws nothing.
constexpr std::uint8_t kPictureEnd = 0xFF;

std::uint8_t Byte(int value) {
  if (value < 0 || value > 255) {
    throw std::invalid_argument("not a byte: " + std::to_string(value));
  }
  return static_cast<std::uint8_t>(value);
}

// Logic 0 runs first on every cycle. It keeps ego drawable, plays the scenario in the room under
// test and calls the current room's logic, as a game's logic 0 does.
Bytes HarnessLogic0(const Scenario& scenario) {
  const std::uint8_t room = Byte(scenario.roomNumber);
  const std::uint8_t firstRoom =
      Byte(scenario.previousRoom == 0 ? scenario.roomNumber : scenario.previousRoom);
  // new.room unanimates every object, ego included: without animate.obj and set.view again, the
  // room's draw(ego) draws nothing and nothing complains.
  Code newRoom;
  newRoom.Do("animate.obj", {kEgo})
      .Do("load.view", {kEgoView})
      .Do("set.view", {kEgo, kEgoView})
      .Do("assignn", {kRoomCycles, 0})
      .If(Is("equaln", {kRoomNo, room}), Code().Do("set", {kRoomEntered}));

  Code inRoom;
  inRoom.Do("increment", {kRoomCycles});
  if (!scenario.typedInput.empty()) {
    inRoom.If(Is("equaln", {kRoomCycles, Byte(kInputCycle)}),
              Code().Do("set.string", {kTypedString, kTypedMessage}).Do("parse", {kTypedString}));
  }
  if (scenario.walk != EgoWalk::kStay) {
    inRoom.If(Is("equaln", {kRoomCycles, Byte(kWalkCycle)}),
              Code().Do("assignn", {kEgoDir, static_cast<std::uint8_t>(scenario.walk)}));
  }
  inRoom.If(Is("greatern", {kRoomCycles, Byte(scenario.cyclesInRoom)}),
            Code().Do("quit", {1}).Do("return"));

  Code logic;
  // Every message box closes by itself after half a second, so print never waits for a key. The
  // interpreter clears v21 when a box closes, so it is set again on every cycle.
  logic.Do("assignn", {kMessageTimer, 1})
      .If(Is("equaln", {kRoomNo, 0}), Code().Do("new.room", {firstRoom}))
      .If(Is("isset", {kNewRoom}), newRoom)
      .If(Is("equaln", {kRoomNo, room}), inRoom)
      .Do("call.v", {kRoomNo})
      .Do("return");
  std::vector<std::string> messages;
  if (!scenario.typedInput.empty()) {
    messages.push_back(scenario.typedInput);
  }
  return LogicResource(logic, messages);
}

// Every other room: before the room under test has been entered, a stub leads into it (so that it
// is entered from that room); afterwards, reaching any other room ends the game.
Bytes StubLogic(const Scenario& scenario) {
  Code logic;
  logic.If(Is("isset", {kRoomEntered}), Code().Do("quit", {1}).Do("return"))
      .Do("new.room", {Byte(scenario.roomNumber)})
      .Do("return");
  return LogicResource(logic);
}

// One loop of one cel, four pixels wide and eight high, so that ego has a size and an edge to
// touch. Offsets of loops count from the start of the view, offsets of cels from their loop.
Bytes EgoView() {
  constexpr std::uint8_t kWidth = 4;
  constexpr std::uint8_t kHeight = 8;
  Bytes view = {1,      1,       1,   0, 0,  // step size, cycle time, one loop, no description
                7,      0,                   // loop 0 at 7
                1,      3,       0,          // one cel, at 3 from its loop
                kWidth, kHeight, 0x0F};      // white is transparent, not mirrored
  for (int row = 0; row < kHeight; ++row) {
    view.push_back(static_cast<std::uint8_t>(0x40 | kWidth));  // four pixels of colour 4
    view.push_back(0x00);                                      // end of the row
  }
  return view;
}

// words.tok: 26 offsets (high byte first) of each initial letter's first word, then the words
// sorted, each as the count of characters it shares with the word before, its other characters
// XORed with 0x7F (the last one with 0x80 added), and its group number, high byte first.
Bytes WordsFile(const std::map<std::string, std::uint16_t>& words) {
  Bytes file(26 * 2, 0);
  std::string previous;
  for (const auto& [word, group] : words) {
    if (word.empty() || word[0] < 'a' || word[0] > 'z') {
      throw std::invalid_argument("words.tok holds lower-case words only");
    }
    const auto letter = static_cast<std::size_t>(word[0] - 'a');
    if (previous.empty() || previous[0] != word[0]) {
      file[letter * 2] = static_cast<std::uint8_t>(file.size() >> 8);
      file[letter * 2 + 1] = static_cast<std::uint8_t>(file.size() & 0xFF);
      previous.clear();
    }
    std::size_t shared = 0;
    while (shared < previous.size() && shared + 1 < word.size() &&
           previous[shared] == word[shared]) {
      ++shared;
    }
    file.push_back(static_cast<std::uint8_t>(shared));
    for (std::size_t i = shared; i < word.size(); ++i) {
      auto encoded = static_cast<std::uint8_t>(static_cast<std::uint8_t>(word[i]) ^ 0x7F);
      if (i + 1 == word.size()) {
        encoded = static_cast<std::uint8_t>(encoded | 0x80);
      }
      file.push_back(encoded);
    }
    file.push_back(static_cast<std::uint8_t>(group >> 8));
    file.push_back(static_cast<std::uint8_t>(group & 0xFF));
    previous = word;
  }
  file.push_back(0);  // a count of 0 ends the last letter's list
  return file;
}

// object: the offset of the names (three bytes per object), the number of screen objects, one
// entry per object (its name's offset from byte 3, and its room), then the names. Left
// unencrypted: the interpreter tells the two kinds apart by that first offset.
Bytes ObjectFile() {
  constexpr std::uint8_t kScreenObjects = 16;
  return {3, 0, kScreenObjects, 3, 0, 0, '?', 0};
}

}  // namespace

void WriteGame(const std::string& folder, const Bytes& roomLogic, const Scenario& scenario) {
  if (scenario.roomNumber < 1 || scenario.roomNumber >= kResourceSlots) {
    throw std::invalid_argument("the room under test needs a logic number from 1 to 255");
  }
  if (scenario.cyclesInRoom < 1 || scenario.cyclesInRoom > 254) {
    throw std::invalid_argument("cyclesInRoom must be 1 to 254");
  }
  if (scenario.previousRoom < 0 || scenario.previousRoom >= kResourceSlots ||
      scenario.previousRoom == scenario.roomNumber) {
    throw std::invalid_argument("the previous room must be 0 to 255 and not the room itself");
  }
  if (scenario.version != 2 && scenario.version != 3) {
    throw std::invalid_argument("the game is version 2 or 3");
  }
  if (scenario.logicEntries < 1 || scenario.logicEntries > kResourceSlots ||
      scenario.previousRoom >= scenario.logicEntries) {
    throw std::invalid_argument("the logic directory holds logic 0 and the previous room");
  }
  AgiGameImage game(scenario.version, kGameId);
  game.LowerCaseNames();
  game.Add(AgiKind::kLogic, 0, HarnessLogic0(scenario));
  // The first stub's bytes are shared by every other stub's entry.
  int firstStub = -1;
  for (int number = 1; number < scenario.logicEntries; ++number) {
    if (number == scenario.roomNumber) {
      continue;
    }
    if (firstStub < 0) {
      game.Add(AgiKind::kLogic, number, StubLogic(scenario));
      firstStub = number;
    } else {
      game.Share(AgiKind::kLogic, number, firstStub);
    }
  }
  if (!roomLogic.empty()) {
    game.Add(AgiKind::kLogic, scenario.roomNumber, roomLogic);
  }
  game.Entries(AgiKind::kLogic, scenario.logicEntries);

  // Every picture number exists, so whatever the room loads, the trace shows which number it was.
  game.Add(AgiKind::kPicture, 0, Bytes{kPictureEnd});
  for (int number = 1; number < kResourceSlots; ++number) {
    game.Share(AgiKind::kPicture, number, 0);
  }
  game.Add(AgiKind::kView, 0, EgoView());
  game.Entries(AgiKind::kSound, 1);
  const Bytes words = WordsFile({{"look", scenario.lookWordGroup}});
  const Bytes object = ObjectFile();
  game.File("words.tok", std::string(words.begin(), words.end()));
  game.File("object", std::string(object.begin(), object.end()));
  game.Write(folder);
}

}  // namespace quillet::testing::agi
