#include "roomfile/room_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cwchar>
#include <functional>
#include <locale>
#include <set>

#include "model/quoted_input.h"
#include "model/range_messages.h"
#include "platform/files.h"
#include "roomfile/nearest_name.h"
#include "roomfile/toml_nesting.h"

namespace quillet::roomfile {

namespace {

constexpr EdgeArray<std::string_view> kEdgeKeys = {"left", "right", "bottom", "horizon"};

// Reads the keys of one TOML table, remembering which were used so that the rest can be reported
// as unknown: a mistyped key must not pass silently.
// What every table's reader of one file shares: where problems go, the file's record of its keys,
// and the file's text, which tells how a string was written.
struct ReadingContext {
  const std::string& FileName;
  std::vector<std::string>& Errors;
  RoomFile& File;
  std::string_view Text;
};

// Where a key that is not known in the table it stands in belongs instead, so that a key put
// under the wrong table header says where to move it. Empty for a key that belongs nowhere.
std::string HomeOfKey(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kHomes = {{
      {"LogicNumber", "the top of the file, before the first [table]"},
      {"LogicTitle", "the top of the file, before the first [table]"},
      {"UseRoomNoForPic", "the top of the file, before the first [table]"},
      {"PicNumber", "the top of the file, before the first [table]"},
      {"HorizonY", "the top of the file, before the first [table]"},
      {"DrawEgoInitially", "the top of the file, before the first [table]"},
      {"FirstRoom", "the top of the file, before the first [table]"},
      {"EntryMessage", "[EntryLookControls]"},
      {"LookMessage", "[EntryLookControls]"},
      {"LookWordGroup", "[EntryLookControls]"},
      {"StartX", "[FirstRoomControls]"},
      {"StartY", "[FirstRoomControls]"},
      {"StatusLineOn", "[FirstRoomControls]"},
      {"AcceptInput", "[FirstRoomControls]"},
      {"FromRoom", "[[EgoPositions]]"},
      {"PosX", "[[EgoPositions]] or [AnyOtherRoom]"},
      {"PosY", "[[EgoPositions]] or [AnyOtherRoom]"},
  }};
  for (const auto& [name, home] : kHomes) {
    if (name == key) {
      return std::string(home);
    }
  }
  if (key == "GotoRoom" || key == "EdgeMessage" || key == "IncludeEmptyCode") {
    return "an edge's table: [EdgeControls.left], [EdgeControls.right], [EdgeControls.bottom] "
           "or [EdgeControls.horizon]";
  }
  for (const OptionField& field : kOptionFields) {
    if (field.Name == key) {
      return "[Options]";
    }
  }
  return {};
}

// The byte offset of a 1-based line and column in the text, or npos past its end.
std::size_t OffsetOf(std::string_view text, std::size_t line, std::size_t column) {
  std::size_t offset = 0;
  for (std::size_t at = 1; at < line; ++at) {
    offset = text.find('\n', offset);
    if (offset == std::string_view::npos) {
      return offset;
    }
    ++offset;
  }
  // The parser counts columns in bytes where a line holds only ASCII before the value, as a
  // key's line does; past the text is no position.
  offset += column - 1;
  return offset < text.size() ? offset : std::string_view::npos;
}

class TableReader {
 public:
  TableReader(const toml::table& table, std::string path, ReadingContext& context)
      : table_(table),
        path_(std::move(path)),
        fileName_(context.FileName),
        errors_(context.Errors),
        context_(context) {}

  ~TableReader() {
    for (const auto& [key, node] : table_) {
      if (Known(key.str())) {
        continue;
      }
      Error(Name(key.str()), node, UnknownKeyRule(key.str()));
    }
  }
  TableReader(const TableReader&) = delete;
  TableReader& operator=(const TableReader&) = delete;

  // Every key asked for is a known one: the others are reported when the reader ends.
  const toml::node* Find(std::string_view key) {
    const bool first = !Known(key);
    if (first) {
      known_.emplace_back(key);
    }
    const toml::node* node = table_.get(key);
    if (first && node != nullptr && node->source().begin.line > 0) {
      context_.File.KeyLines.Add(path_, key, node->source().begin.line);
    }
    return node;
  }

  // An unknown key: where it belongs when it is a key of another table, the four edges for a
  // table under [EdgeControls], else the nearest known key.
  std::string UnknownKeyRule(std::string_view key) const {
    const std::string nearest = NearestName(key, known_);
    if (path_ == "EdgeControls") {
      constexpr std::string_view kEdges =
          "[EdgeControls.left], [EdgeControls.right], [EdgeControls.bottom] and "
          "[EdgeControls.horizon]";
      return nearest.empty() ? "is no edge; the four edges are " + std::string(kEdges)
                             : "is no edge; did you mean " + nearest + "? The four edges are " +
                                   std::string(kEdges);
    }
    const std::string home = HomeOfKey(key);
    if (!home.empty()) {
      return "is not a key of " +
             (path_.empty() ? std::string("the top of the file") : "[" + path_ + "]") +
             "; it belongs in " + home;
    }
    return nearest.empty() ? "unknown key" : "unknown key; did you mean " + nearest + "?";
  }

  // A whole number within [min, max]; outside it the rule's own message is reported.
  void Number(std::string_view key, std::int32_t& target, std::int64_t min, std::int64_t max,
              std::string_view rangeMessage) {
    const toml::node* node = Find(key);
    if (node == nullptr) {
      return;
    }
    const auto* integer = node->as_integer();
    if (integer == nullptr) {
      Error(Name(key), *node, "must be a whole number");
      return;
    }
    const std::int64_t value = integer->get();
    if (value < min || value > max) {
      Error(Name(key), *node, rangeMessage);
      return;
    }
    target = static_cast<std::int32_t>(value);
  }

  // A flag: true/false or 0/1.
  void Flag(std::string_view key, std::int32_t& target) {
    const toml::node* node = Find(key);
    if (node == nullptr) {
      return;
    }
    if (const auto* boolean = node->as_boolean()) {
      target = boolean->get() ? 1 : 0;
    } else if (const auto* integer = node->as_integer();
               integer != nullptr && (integer->get() == 0 || integer->get() == 1)) {
      target = static_cast<std::int32_t>(integer->get());
    } else {
      Error(Name(key), *node, "must be true or false (or 1 or 0)");
    }
  }

  // A text as the window would hold it: Latin-1 bytes, one line, at most maxChars characters.
  template <std::size_t MaxChars>
  void Text(std::string_view key, BoundedString<MaxChars>& target) {
    const toml::node* node = Find(key);
    if (node == nullptr) {
      return;
    }
    const auto* text = node->as_string();
    if (text == nullptr) {
      Error(Name(key), *node, "must be a text");
      return;
    }
    const auto& begin = node->source().begin;
    const std::size_t at = OffsetOf(context_.Text, begin.line, begin.column);
    if (at != std::string_view::npos && context_.Text[at] == '"') {
      context_.File.BasicStringKeys.insert(Name(key));
    }
    std::string latin1;
    if (!ToLatin1(text->get(), latin1)) {
      Error(Name(key), *node,
            "may hold only characters of the Latin-1 set, and no line breaks or other control "
            "characters");
      return;
    }
    if (latin1.size() > MaxChars) {
      Error(Name(key), *node, "is longer than " + std::to_string(MaxChars) + " characters");
      return;
    }
    target = latin1;
  }

  const toml::table* Table(std::string_view key) {
    const toml::node* node = Find(key);
    if (node == nullptr) {
      return nullptr;
    }
    if (node->as_table() == nullptr) {
      Error(Name(key), *node, "must be a table");
    }
    return node->as_table();
  }

  bool Known(std::string_view key) const {
    return std::find(known_.begin(), known_.end(), key) != known_.end();
  }

  std::string Name(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }

  void Error(const std::string& key, const toml::node& node, std::string_view rule) {
    std::string where = fileName_;
    const auto& source = node.source();
    if (source.begin.line > 0) {
      where.append(":").append(std::to_string(source.begin.line));
    }
    errors_.push_back(where + ": " + QuotedInput(key) + ": " + std::string(rule));
  }

  const std::string& FileName() const { return fileName_; }
  std::vector<std::string>& Errors() { return errors_; }
  ReadingContext& Context() { return context_; }

 private:
  // TOML texts are UTF-8; the room description holds the 8-bit characters a user can type into
  // the window, so only code points up to U+00FF are taken, and no control characters.
  static bool ToLatin1(std::string_view utf8, std::string& latin1) {
    using Utf8ToUtf32 = std::codecvt<char32_t, char8_t, std::mbstate_t>;
    const auto& codec = std::use_facet<Utf8ToUtf32>(std::locale::classic());
    std::mbstate_t state{};
    std::u32string codes(utf8.size(), U'\0');
    const auto* from = reinterpret_cast<const char8_t*>(utf8.data());
    const char8_t* fromNext = nullptr;
    char32_t* toNext = nullptr;
    if (codec.in(state, from, from + utf8.size(), fromNext, codes.data(),
                 codes.data() + codes.size(), toNext) != std::codecvt_base::ok) {
      return false;
    }
    codes.resize(static_cast<std::size_t>(toNext - codes.data()));
    for (const char32_t code : codes) {
      if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || code > 0xFF) {
        return false;
      }
      latin1 += static_cast<char>(code);
    }
    return true;
  }

  const toml::table& table_;
  std::string path_;
  const std::string& fileName_;
  std::vector<std::string>& errors_;
  ReadingContext& context_;
  // The keys asked for, in the order asked (for suggestions): a table has a few dozen at the most,
  // so a look along them is quicker than a tree's allocations.
  std::vector<std::string> known_;
};

void ReadEntryLook(TableReader& parent, EntryLookControls& entryLook) {
  const toml::table* table = parent.Table("EntryLookControls");
  if (table == nullptr) {
    return;
  }
  TableReader reader(*table, "EntryLookControls", parent.Context());
  reader.Text("EntryMessage", entryLook.EntryMessage);
  reader.Text("LookMessage", entryLook.LookMessage);
  reader.Number("LookWordGroup", entryLook.LookWordGroup, 0, kMaxWordGroup,
                kLookWordGroupRangeMessage);
}

void ReadFirstRoom(TableReader& parent, FirstRoomControls& firstRoom) {
  const toml::table* table = parent.Table("FirstRoomControls");
  if (table == nullptr) {
    return;
  }
  TableReader reader(*table, "FirstRoomControls", parent.Context());
  reader.Number("StartX", firstRoom.StartX, kNone, kMaxPosition, kStartXRangeMessage);
  reader.Number("StartY", firstRoom.StartY, kNone, kMaxPosition, kStartYRangeMessage);
  reader.Flag("StatusLineOn", firstRoom.StatusLineOn);
  reader.Flag("AcceptInput", firstRoom.AcceptInput);
}

void ReadEdges(TableReader& parent, EdgeControls& edges) {
  const toml::table* table = parent.Table("EdgeControls");
  if (table == nullptr) {
    return;
  }
  TableReader edgesReader(*table, "EdgeControls", parent.Context());
  for (const Edge edge : kEdges) {
    const toml::table* edgeTable = edgesReader.Table(kEdgeKeys[edge]);
    if (edgeTable == nullptr) {
      continue;
    }
    TableReader reader(*edgeTable, edgesReader.Name(kEdgeKeys[edge]), parent.Context());
    reader.Number("GotoRoom", edges.GotoRoom[edge], kNone, kMaxRoomNumber,
                  kGotoRoomRangeMessages[edge]);
    reader.Text("EdgeMessage", edges.EdgeMessage[edge]);
    reader.Flag("IncludeEmptyCode", edges.IncludeEmptyCode[edge]);
  }
}

// Ego positions: the position keys are required, the room rules keep their order.
bool ReadPosition(TableReader& reader, const toml::table& table, std::string_view key,
                  std::int32_t& target, std::string_view rangeMessage) {
  if (table.get(key) == nullptr) {
    reader.Errors().push_back(reader.FileName() + ": " + reader.Name(key) + ": is missing");
    return false;
  }
  const std::size_t errorsBefore = reader.Errors().size();
  reader.Number(key, target, 0, kMaxPosition, rangeMessage);
  return reader.Errors().size() == errorsBefore;
}

void ReadEgoPositions(TableReader& parent, EgoPositionList& list) {
  if (const toml::node* node = parent.Find("EgoPositions")) {
    const toml::array* items = node->as_array();
    if (items == nullptr) {
      parent.Error("EgoPositions", *node, "must be an array of tables ([[EgoPositions]])");
    } else {
      for (std::size_t i = 0; i < items->size(); ++i) {
        const std::string name = "EgoPositions[" + std::to_string(i) + "]";
        const toml::table* table = (*items)[i].as_table();
        if (table == nullptr) {
          parent.Error(name, (*items)[i], "must be a table");
          continue;
        }
        TableReader reader(*table, name, parent.Context());
        EgoPositionItem item;
        // Each key is checked even after a failed one, so that every problem is reported.
        const bool fromOk =
            ReadPosition(reader, *table, "FromRoom", item.FromRoom, kFromRoomRangeMessage);
        const bool xOk = ReadPosition(reader, *table, "PosX", item.PosX, kEgoPosXRangeMessage);
        const bool yOk = ReadPosition(reader, *table, "PosY", item.PosY, kEgoPosYRangeMessage);
        if (fromOk && xOk && yOk) {
          list.Add(item);
        }
      }
    }
  }
  if (const toml::table* table = parent.Table("AnyOtherRoom")) {
    TableReader reader(*table, "AnyOtherRoom", parent.Context());
    EgoPositionItem item{kNone, 0, 0};
    const bool xOk = ReadPosition(reader, *table, "PosX", item.PosX, kEgoPosXRangeMessage);
    const bool yOk = ReadPosition(reader, *table, "PosY", item.PosY, kEgoPosYRangeMessage);
    if (xOk && yOk) {
      list.SetAnyOther(item);
    }
  }
}

// Natural spellings taken as the same options as the saved settings' own names (which keep the
// spelling the window has always saved under).
struct OptionAlias {
  std::string_view Alias;
  std::string_view Name;
};
constexpr std::array<OptionAlias, 1> kOptionAliases = {
    {{"EscapedQuoteResponse", "EscapedQuoteReponse"}}};

// The key that sets the option in this table: its own name or an alias, whichever is there.
// Empty when neither is, or when both are (which is reported).
std::string_view OptionKey(TableReader& reader, const OptionField& field) {
  std::string_view key = reader.Find(field.Name) != nullptr ? field.Name : std::string_view();
  for (const OptionAlias& alias : kOptionAliases) {
    if (alias.Name != field.Name) {
      continue;
    }
    const toml::node* aliasNode = reader.Find(alias.Alias);
    if (aliasNode == nullptr) {
      continue;
    }
    if (!key.empty()) {
      reader.Error(reader.Name(alias.Alias), *aliasNode,
                   "is the same option as " + std::string(field.Name) + ", which is set too");
      return {};
    }
    key = alias.Alias;
  }
  return key;
}

void ReadOptions(TableReader& parent, std::vector<OptionOverride>& options) {
  const toml::table* table = parent.Table("Options");
  if (table == nullptr) {
    return;
  }
  TableReader reader(*table, "Options", parent.Context());
  for (const OptionField& field : kOptionFields) {
    const std::string_view key = OptionKey(reader, field);
    if (key.empty()) {
      continue;
    }
    std::int32_t value = 0;
    const std::size_t errorsBefore = reader.Errors().size();
    if (field.Kind == OptionKind::Flag) {
      reader.Flag(key, value);
    } else {
      const std::string rule = "must be a whole number between " + std::to_string(field.MinValue) +
                               " and " + std::to_string(field.MaxValue);
      reader.Number(key, value, field.MinValue, field.MaxValue, rule);
    }
    if (reader.Errors().size() == errorsBefore) {
      options.push_back({&field, value});
    }
  }
}

void ReadDefineNames(TableReader& parent, std::vector<DefineNameOverride>& names) {
  const toml::table* table = parent.Table("DefineNames");
  if (table == nullptr) {
    return;
  }
  TableReader typesReader(*table, "DefineNames", parent.Context());
  for (int type = 0; type < kDefineNameTypeCount; ++type) {
    const DefineNameTypeInfo& info = kDefineNameTypes[static_cast<std::size_t>(type)];
    const toml::table* entries = typesReader.Table(info.Label);
    if (entries == nullptr) {
      continue;
    }
    TableReader reader(*entries, typesReader.Name(info.Label), parent.Context());
    for (const auto& [key, node] : *entries) {
      const std::string keyName(key.str());
      reader.Find(keyName);
      int number = -1;
      const auto [end, error] =
          std::from_chars(keyName.data(), keyName.data() + keyName.size(), number);
      if (error != std::errc() || end != keyName.data() + keyName.size() || number < 0 ||
          number >= info.Count) {
        reader.Error(reader.Name(keyName), node,
                     "is not an entry number of " + std::string(info.Label) + " (0 to " +
                         std::to_string(info.Count - 1) + ")");
        continue;
      }
      DefineName name;
      const std::size_t errorsBefore = reader.Errors().size();
      reader.Text(keyName, name);
      if (reader.Errors().size() != errorsBefore) {
        continue;
      }
      if (!IsValidDefineName(name.view())) {
        reader.Error(reader.Name(keyName), node,
                     "is not a legal define name (letters, digits, underscores and periods "
                     "only, at least one)");
        continue;
      }
      names.push_back({static_cast<DefineNameType>(type), number, name.str()});
    }
  }
}

}  // namespace

RoomDescription FreshWindowRoom() {
  RoomDescription room;
  room.Logic.LogicNumber = 0;
  room.Logic.UseRoomNoForPic = 1;
  room.Logic.PicNumber = 0;
  room.Logic.HorizonY = 36;
  room.Logic.DrawEgoInitially = 1;
  room.Logic.FirstRoom = 0;
  return room;
}

bool ParseRoomFile(std::string_view text, const std::string& fileName, RoomFile& room,
                   std::vector<std::string>& errors) {
  const std::size_t errorsBefore = errors.size();
  room.FileName = fileName;
  room.Room = FreshWindowRoom();
  if (TomlNestingMayExceed(text, kMaxRoomFileNesting) &&
      TomlNestingDepth(text, kMaxRoomFileNesting) > kMaxRoomFileNesting) {
    // Refused before the parser sees it: it would recurse once per level and run out of stack.
    errors.push_back(fileName + ": keys and tables nest more than " +
                     std::to_string(kMaxRoomFileNesting) +
                     " levels deep; a room file needs no more than 3");
    return false;
  }
  toml::table document;
  try {
    // No source path for the parser: it would hand every node a shared copy of it, and the
    // messages name the file themselves.
    document = toml::parse(text);
  } catch (const toml::parse_error& error) {
    errors.push_back(fileName + ":" + std::to_string(error.source().begin.line) +
                     ": not a valid TOML file: " + QuotedInput(error.description()));
    return false;
  }

  room.Parsed = true;
  {
    ReadingContext context{fileName, errors, room, text};
    TableReader reader(document, "", context);
    LogicDescription& logic = room.Room.Logic;
    if (document.get("LogicNumber") == nullptr) {
      // A fresh window would write logic 0, the game's main logic: never by omission.
      errors.push_back(fileName +
                       ": LogicNumber: is missing; every room file names its logic "
                       "(0 to 255, where 0 is the game's main logic)");
    }
    reader.Number("LogicNumber", logic.LogicNumber, 0, kMaxRoomNumber, kLogicNumberRangeMessage);
    reader.Flag("UseRoomNoForPic", logic.UseRoomNoForPic);
    if (logic.UseRoomNoForPic != 0) {
      // The picture is room_no: PicNumber is not read, whatever it holds, as the window does not
      // read its Pic number field then. A number it could hold is kept for the field.
      const toml::node* pic = reader.Find("PicNumber");
      const auto* number = pic == nullptr ? nullptr : pic->as_integer();
      if (number != nullptr && number->get() >= 0 && number->get() <= kMaxRoomNumber) {
        logic.PicNumber = static_cast<std::int32_t>(number->get());
      }
    } else {
      reader.Number("PicNumber", logic.PicNumber, 0, kMaxRoomNumber, kPicNumberRangeMessage);
    }
    reader.Number("HorizonY", logic.HorizonY, 0, kMaxHorizonY, kHorizonRangeMessage);
    reader.Flag("DrawEgoInitially", logic.DrawEgoInitially);
    reader.Flag("FirstRoom", logic.FirstRoom);
    reader.Text("LogicTitle", logic.LogicTitle);
    ReadEntryLook(reader, room.Room.EntryLook);
    ReadFirstRoom(reader, room.Room.FirstRoomSetup);
    ReadEdges(reader, room.Room.Edges);
    ReadEgoPositions(reader, room.Room.EgoPositions);
    ReadOptions(reader, room.Options);
    ReadDefineNames(reader, room.DefineNames);
  }
  SortProblemsByLine(errors, errorsBefore, fileName);
  return errors.size() == errorsBefore;
}

void SortProblemsByLine(std::vector<std::string>& problems, std::size_t from,
                        const std::string& fileName) {
  // "file:LINE: ..." gives its line; a problem of the whole file ("file: ...") comes first.
  const auto lineOf = [&](const std::string& problem) {
    std::size_t line = 0;
    if (problem.size() > fileName.size() && problem.compare(0, fileName.size(), fileName) == 0 &&
        problem[fileName.size()] == ':') {
      const char* digits = problem.data() + fileName.size() + 1;
      std::from_chars(digits, problem.data() + problem.size(), line);
    }
    return line;
  };
  if (from >= problems.size()) {
    return;
  }
  std::stable_sort(
      problems.begin() + static_cast<std::ptrdiff_t>(from), problems.end(),
      [&](const std::string& a, const std::string& b) { return lineOf(a) < lineOf(b); });
}

bool ReadRoomFile(const std::string& path, RoomFile& room, std::vector<std::string>& errors) {
  std::string text;
  const platform::FileResult read = platform::ReadRegularFile(path, kMaxRoomFileBytes, text);
  if (!read) {
    errors.push_back(path + ": cannot be read: " + read.Reason());
    return false;
  }
  return ParseRoomFile(text, path, room, errors);
}

}  // namespace quillet::roomfile
