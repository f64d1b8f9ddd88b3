#include "roomfile/room_file_writer.h"
#include "model/flags.h"

#include <algorithm>
#include <array>

namespace quillet::roomfile {

namespace {

constexpr EdgeArray<std::string_view> kEdgeTables = {"[EdgeControls.left]", "[EdgeControls.right]",
                                                     "[EdgeControls.bottom]",
                                                     "[EdgeControls.horizon]"};

// Comments stand in one column, as in the README's example.
constexpr std::size_t kCommentColumn = 29;

// What each value of UnescapedQuoteResponse does, for its comment.
constexpr std::array<std::string_view, 3> kUnescapedQuoteComments = {
    "put a backslash in front of quotes in messages", "take quotes out of messages",
    "ask about quotes in messages"};

bool IsLatin1Control(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0);
}

// The Latin-1 text as UTF-8, which is what TOML files hold.
std::string Utf8(std::string_view latin1) {
  std::string utf8;
  for (const char character : latin1) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x80) {
      utf8 += character;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// A TOML string that reads back as exactly this text. A literal string keeps backslashes as they
// are, which suits AGI messages full of \" escapes; a text with an apostrophe needs a basic
// string, where backslashes and double quotes are escaped.
std::string Quoted(std::string_view latin1) {
  if (latin1.find('\'') == std::string_view::npos) {
    return std::string("'").append(Utf8(latin1)).append("'");
  }
  std::string quoted = "\"";
  for (const char character : Utf8(latin1)) {
    if (character == '\\' || character == '"') {
      quoted += '\\';
    }
    quoted += character;
  }
  return quoted + "\"";
}

class Writer {
 public:
  void Line(std::string_view text) {
    text_ += text;
    text_ += '\n';
  }
  void Line(std::string_view text, std::string_view comment) {
    std::string line(text);
    line.resize(std::max(line.size() + 1, kCommentColumn), ' ');
    Line(line + "# " + std::string(comment));
  }
  void Key(std::string_view key, std::string_view value) {
    Line(std::string(key) + " = " + std::string(value));
  }
  void Number(std::string_view key, std::int32_t value) { Key(key, std::to_string(value)); }
  void Flag(std::string_view key, std::int32_t value) { Key(key, value != 0 ? "true" : "false"); }
  void Text(std::string_view key, std::string_view value) { Key(key, Quoted(value)); }
  void Blank() { text_ += '\n'; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

void WriteMain(Writer& out, const LogicDescription& logic) {
  out.Number("LogicNumber", logic.LogicNumber);
  out.Text("LogicTitle", logic.LogicTitle.view());
  out.Line(std::string("UseRoomNoForPic = ") + (IsOn(logic.UseRoomNoForPic) ? "true" : "false"),
           "true: draw the picture whose number is the room's own");
  out.Number("PicNumber", logic.PicNumber);
  out.Number("HorizonY", logic.HorizonY);
  out.Flag("DrawEgoInitially", logic.DrawEgoInitially);
  out.Flag("FirstRoom", logic.FirstRoom);
}

void WriteEntryLook(Writer& out, const EntryLookControls& entryLook) {
  out.Blank();
  out.Line("[EntryLookControls]");
  if (!entryLook.EntryMessage.empty()) {
    out.Text("EntryMessage", entryLook.EntryMessage.view());
  }
  if (!entryLook.LookMessage.empty()) {
    out.Text("LookMessage", entryLook.LookMessage.view());
  }
  out.Line("LookWordGroup = " + std::to_string(entryLook.LookWordGroup),
           "the word group of \"look\" in WORDS.TOK");
}

void WriteFirstRoom(Writer& out, const LogicDescription& logic, const FirstRoomControls& setup) {
  if (!IsOn(logic.FirstRoom) && setup == FirstRoomControls{}) {
    return;
  }
  out.Blank();
  out.Line("[FirstRoomControls]", "used only when FirstRoom is true");
  if (setup.StartX != kNone) {
    out.Number("StartX", setup.StartX);
  }
  if (setup.StartY != kNone) {
    out.Number("StartY", setup.StartY);
  }
  out.Flag("StatusLineOn", setup.StatusLineOn);
  out.Flag("AcceptInput", setup.AcceptInput);
}

void WriteEdges(Writer& out, const EdgeControls& edges) {
  bool first = true;
  for (const Edge edge : kEdges) {
    const bool hasGoto = edges.GotoRoom[edge] != kNone;
    const bool hasMessage = !edges.EdgeMessage[edge].empty();
    const bool emptyCode = IsOn(edges.IncludeEmptyCode[edge]);
    if (!hasGoto && !hasMessage && !emptyCode) {
      continue;
    }
    if (first) {
      out.Blank();
      first = false;
    }
    out.Line(kEdgeTables[edge]);
    if (hasGoto) {
      out.Number("GotoRoom", edges.GotoRoom[edge]);
    }
    if (hasMessage) {
      out.Text("EdgeMessage", edges.EdgeMessage[edge].view());
    }
    if (emptyCode) {
      out.Line("IncludeEmptyCode = true", "write the edge test even though it does nothing yet");
    }
  }
}

void WriteEgoPositions(Writer& out, const EgoPositionList& list) {
  const std::optional<EgoPositionItem> anyOther = list.GetAnyOther();
  if (list.GetCount() == 0 && !anyOther) {
    return;
  }
  out.Blank();
  for (std::int32_t index = 0; index < list.GetCount(); ++index) {
    const EgoPositionItem item = list.GetAt(index);
    // The first rule says in words how to read them all.
    if (index == 0) {
      out.Line("[[EgoPositions]]", "coming from room " + std::to_string(item.FromRoom) +
                                       ", ego enters at (" + std::to_string(item.PosX) + ", " +
                                       std::to_string(item.PosY) + ")");
    } else {
      out.Line("[[EgoPositions]]");
    }
    out.Number("FromRoom", item.FromRoom);
    out.Number("PosX", item.PosX);
    out.Number("PosY", item.PosY);
  }
  if (anyOther) {
    out.Line("[AnyOtherRoom]", "from any other room");
    out.Number("PosX", anyOther->PosX);
    out.Number("PosY", anyOther->PosY);
  }
}

void WriteOptions(Writer& out, const GeneratorOptions& options, const GeneratorOptions& saved) {
  bool first = true;
  for (const OptionField& field : kOptionFields) {
    const std::int32_t value = options.*field.Field;
    if (value == saved.*field.Field) {
      continue;
    }
    if (first) {
      out.Blank();
      out.Line("[Options]", "any of the eighteen options, for this room only");
      first = false;
    }
    const std::string line =
        std::string(field.Name) + " = " +
        (field.Kind == OptionKind::Flag ? (value != 0 ? "true" : "false") : std::to_string(value));
    if (field.Field == &GeneratorOptions::UnescapedQuoteResponse && value >= 0 &&
        value < static_cast<std::int32_t>(kUnescapedQuoteComments.size())) {
      out.Line(line, kUnescapedQuoteComments[static_cast<std::size_t>(value)]);
    } else {
      out.Line(line);
    }
  }
}

void WriteDefineNames(Writer& out, const DefineNameTable& names, const DefineNameTable& saved) {
  bool first = true;
  for (int type = 0; type < kDefineNameTypeCount; ++type) {
    const DefineNameTypeInfo& info = kDefineNameTypes[static_cast<std::size_t>(type)];
    const auto kind = static_cast<DefineNameType>(type);
    bool tableStarted = false;
    for (int number = 0; number < info.Count; ++number) {
      const std::string& name = names.Name(kind, number);
      if (name == saved.Name(kind, number)) {
        continue;
      }
      const std::string table = "[DefineNames." + std::string(info.Label) + "]";
      // A legal define name (letters, digits, underscores, periods) needs no escaping, and the
      // README writes names in double quotes.
      const std::string entry = std::to_string(number) + " = " +
                                (IsValidDefineName(name) ? "\"" + name + "\"" : Quoted(name));
      if (first) {
        out.Blank();
        out.Line(table, "define names, for this room only; a new name must be");
        out.Line(entry, "defined in the game's defines.txt");
        first = false;
        tableStarted = true;
        continue;
      }
      if (!tableStarted) {
        out.Line(table);
        tableStarted = true;
      }
      out.Line(entry);
    }
  }
}

}  // namespace

bool IsRoomFileText(std::string_view latin1) {
  for (const char character : latin1) {
    if (IsLatin1Control(static_cast<unsigned char>(character))) {
      return false;
    }
  }
  return true;
}

std::string RoomFileText(const RoomDescription& room, const RoomSettings& settings) {
  Writer out;
  WriteMain(out, room.Logic);
  WriteEntryLook(out, room.EntryLook);
  WriteFirstRoom(out, room.Logic, room.FirstRoomSetup);
  WriteEdges(out, room.Edges);
  WriteEgoPositions(out, room.EgoPositions);
  WriteOptions(out, settings.Options, settings.SavedOptions);
  WriteDefineNames(out, settings.Names, settings.SavedNames);
  return out.Take();
}

}  // namespace quillet::roomfile
