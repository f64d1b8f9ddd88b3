#include "random_room.h"

#include <algorithm>
#include <string_view>

#include "model/quote_rules.h"

namespace quillet::testing {

std::int32_t RandomRoom::Number(std::int32_t min, std::int32_t max) {
  return std::uniform_int_distribution<std::int32_t>(min, max)(random_);
}

std::string RandomRoom::Text() {
  static constexpr std::string_view kTricky = "'\"\\ #=[]\xe9\xff\xa0\xc0";
  std::string text;
  for (int length = Number(0, Chance() ? 255 : 20); length > 0; --length) {
    if (Chance()) {
      text += kTricky[static_cast<std::size_t>(
          Number(0, static_cast<std::int32_t>(kTricky.size()) - 1))];
    } else {
      // Printable Latin-1 only: the window's fields hold no control characters.
      const std::int32_t code = Number(0x20, 0xFF);
      text += static_cast<char>(code == 0x7F || (code >= 0x80 && code < 0xA0) ? 'x' : code);
    }
  }
  return text;
}

std::string RandomRoom::Message() {
  std::string text = Text();
  if (!EscapeUnescapedQuotes(text)) {
    RemoveUnescapedQuotes(text);
  }
  if (EndsWithLoneBackslash(text)) {
    text.pop_back();
  }
  return text;
}

RoomDescription RandomRoom::Room() {
  RoomDescription room;
  room.Logic.LogicNumber = Number(0, kMaxRoomNumber);
  room.Logic.UseRoomNoForPic = Number(0, 1);
  room.Logic.PicNumber = Number(0, kMaxRoomNumber);
  room.Logic.HorizonY = Number(0, kMaxHorizonY);
  room.Logic.DrawEgoInitially = Number(0, 1);
  room.Logic.FirstRoom = Number(0, 1);
  room.Logic.LogicTitle = Text();
  for (const Edge edge : kEdges) {
    room.Edges.GotoRoom[edge] = Chance() ? kNone : Number(0, kMaxRoomNumber);
    room.Edges.EdgeMessage[edge] = Chance() ? "" : Text();
    room.Edges.IncludeEmptyCode[edge] =
        room.Edges.GotoRoom[edge] == kNone && room.Edges.EdgeMessage[edge].empty() && Chance();
  }
  room.EntryLook.EntryMessage = Chance() ? "" : Text();
  room.EntryLook.LookMessage = Chance() ? "" : Text();
  room.EntryLook.LookWordGroup = Number(0, kMaxWordGroup);
  if (Chance()) {
    room.FirstRoomSetup.StartX = Number(0, kMaxPosition);
    room.FirstRoomSetup.StartY = Number(0, kMaxPosition);
  }
  room.FirstRoomSetup.StatusLineOn = Number(0, 1);
  room.FirstRoomSetup.AcceptInput = Number(0, 1);
  for (int rules = Number(0, 12); rules > 0; --rules) {
    room.EgoPositions.Add(
        {Number(0, kMaxRoomNumber), Number(0, kMaxPosition), Number(0, kMaxPosition)});
  }
  if (Chance()) {
    room.EgoPositions.SetAnyOther(
        EgoPositionItem{kNone, Number(0, kMaxPosition), Number(0, kMaxPosition)});
  }
  return room;
}

RoomDescription RandomRoom::WindowRoom() {
  RoomDescription room = Room();
  room.EntryLook.EntryMessage = Chance() ? "" : Message();
  room.EntryLook.LookMessage = Chance() ? "" : Message();
  for (const Edge edge : kEdges) {
    if (!room.Edges.EdgeMessage[edge].empty()) {
      room.Edges.EdgeMessage[edge] = Message();
    }
  }
  return room;
}

GeneratorOptions RandomRoom::Options(const GeneratorOptions& saved) {
  GeneratorOptions options = saved;
  for (const OptionField& field : kOptionFields) {
    if (Chance()) {
      const std::int32_t max = std::min<std::int32_t>(field.MaxValue, 16);
      options.*field.Field = Number(field.MinValue, max);
    }
  }
  return options;
}

void RandomRoom::ChangeNames(DefineNameTable& names) {
  static constexpr std::string_view kNameCharacters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
  for (int changes = Number(0, 6); changes > 0; --changes) {
    const auto type = static_cast<DefineNameType>(Number(0, kDefineNameTypeCount - 1));
    const int number = Number(0, kDefineNameTypes[static_cast<std::size_t>(type)].Count - 1);
    std::string name;
    for (int length = Number(1, 20); length > 0; --length) {
      name += kNameCharacters[static_cast<std::size_t>(
          Number(0, static_cast<std::int32_t>(kNameCharacters.size()) - 1))];
    }
    names.SetName(type, number, name);
  }
}

}  // namespace quillet::testing
