#include "roomfile/room_preparation.h"
#include "model/flags.h"

#include <array>

#include "model/quote_rules.h"
#include "model/range_messages.h"

namespace quillet::roomfile {

namespace {

constexpr EdgeArray<std::string_view> kEdgeMessageKeys = {
    "EdgeControls.left.EdgeMessage", "EdgeControls.right.EdgeMessage",
    "EdgeControls.bottom.EdgeMessage", "EdgeControls.horizon.EdgeMessage"};
constexpr EdgeArray<std::string_view> kIncludeEmptyCodeKeys = {
    "EdgeControls.left.IncludeEmptyCode", "EdgeControls.right.IncludeEmptyCode",
    "EdgeControls.bottom.IncludeEmptyCode", "EdgeControls.horizon.IncludeEmptyCode"};

// Reports a problem as "file:line: key: rule", with the line the key stands on in the file.
class Reporter {
 public:
  Reporter(const RoomFile& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}
  void operator()(std::string_view key, std::string_view rule) {
    std::string where = file_.FileName;
    if (const auto line = file_.KeyLines.Find(key)) {
      where.append(":").append(std::to_string(*line));
    }
    errors_.push_back(where + ": " + std::string(key) + ": " + std::string(rule));
  }
  bool WrittenAsBasicString(std::string_view key) const {
    return file_.BasicStringKeys.count(std::string(key)) != 0;
  }

 private:
  const RoomFile& file_;
  std::vector<std::string>& errors_;
};

// An AGI message goes between the quotes of a print statement: unescaped quotes are escaped or
// removed as UnescapedQuoteResponse says, and the message must not end in a lone backslash.
void PrepareMessage(DescriptionText& message, std::string_view key, std::int32_t policy,
                    Reporter& report) {
  std::string text = message.str();
  if (CountUnescapedQuotes(text) > 0) {
    if (policy == kQuoteFirstAction) {
      if (!EscapeUnescapedQuotes(text)) {
        report(key, kEscapedTooBigMessage);
        return;
      }
    } else if (policy == kQuoteSecondAction) {
      RemoveUnescapedQuotes(text);
    } else if (report.WrittenAsBasicString(key)) {
      // TOML itself reads \" in a "..." string as a plain quote: the backslash the user typed
      // never reaches the message.
      report(key,
             "holds double quotes without a backslash, and UnescapedQuoteResponse says to ask. In "
             "a \"...\" string TOML reads \\\" as a plain quote, so the backslash is gone: write "
             "the message between single quotes, '...', where \\\" stays as it is typed, or set "
             "UnescapedQuoteResponse in [Options] to 0 (escape them) or 1 (remove them)");
      return;
    } else {
      report(key,
             "holds double quotes without a backslash, and UnescapedQuoteResponse says to ask; "
             "put a backslash in front of them, or set UnescapedQuoteResponse in [Options] to 0 "
             "(escape them) or 1 (remove them)");
      return;
    }
  }
  if (EndsWithLoneBackslash(text)) {
    report(key, kTrailingBackslashMessage);
    return;
  }
  message = text;
}

// The title goes into a comment, where an escaping backslash would show: EscapedQuoteReponse
// says whether it goes.
void PrepareTitle(DescriptionText& title, std::int32_t policy, Reporter& report) {
  std::string text = title.str();
  if (CountEscapedQuotes(text) == 0) {
    return;
  }
  if (policy == kQuoteFirstAction) {
    RemoveQuoteEscapes(text);
    title = text;
  } else if (policy != kQuoteSecondAction) {
    report("LogicTitle",
           "holds double quotes with a backslash, and EscapedQuoteResponse says to ask; set "
           "EscapedQuoteResponse (or EscapedQuoteReponse, as the saved settings spell it) in "
           "[Options] to 0 (remove the backslashes) or 1 (leave them)");
  }
}

}  // namespace

const DefineNameTable& PreparedRoom::Names() const {
  if (OwnNames) {
    return *OwnNames;
  }
  if (GivenNames != nullptr) {
    return *GivenNames;
  }
  static const DefineNameTable customary;  // a room not prepared yet has the customary names
  return customary;
}

bool PrepareRoom(const RoomFile& file, const GeneratorOptions& options,
                 const DefineNameTable& names, PreparedRoom& prepared,
                 std::vector<std::string>& errors) {
  const std::size_t errorsBefore = errors.size();
  Reporter report(file, errors);
  prepared.FileName = file.FileName;
  prepared.Room = file.Room;
  prepared.Options = options;
  for (const OptionOverride& option : file.Options) {
    prepared.Options.*option.Field->Field = option.Value;
  }
  prepared.GivenNames = &names;
  prepared.OwnNames.reset();
  if (!file.DefineNames.empty()) {
    DefineNameTable& own = prepared.OwnNames.emplace();
    own.CopyNamesFrom(names);
    for (const DefineNameOverride& name : file.DefineNames) {
      own.SetName(name.Type, name.Number, name.Name);
    }
  }

  RoomDescription& room = prepared.Room;
  for (const Edge edge : kEdges) {
    if (IsOn(room.Edges.IncludeEmptyCode[edge]) &&
        (room.Edges.GotoRoom[edge] != kNone || !room.Edges.EdgeMessage[edge].empty())) {
      report(kIncludeEmptyCodeKeys[edge],
             "can be set only for an edge with neither a goto room nor a message");
    }
  }
  const FirstRoomControls& start = room.FirstRoomSetup;
  if ((start.StartX == kNone) != (start.StartY == kNone)) {
    report(start.StartX == kNone ? "FirstRoomControls.StartX" : "FirstRoomControls.StartY",
           kStartBothNeededMessage);
  }

  const std::int32_t messagePolicy = prepared.Options.UnescapedQuoteResponse;
  PrepareMessage(room.EntryLook.EntryMessage, "EntryLookControls.EntryMessage", messagePolicy,
                 report);
  PrepareMessage(room.EntryLook.LookMessage, "EntryLookControls.LookMessage", messagePolicy,
                 report);
  for (const Edge edge : kEdges) {
    PrepareMessage(room.Edges.EdgeMessage[edge], kEdgeMessageKeys[edge], messagePolicy, report);
  }
  PrepareTitle(room.Logic.LogicTitle, prepared.Options.EscapedQuoteReponse, report);
  SortProblemsByLine(errors, errorsBefore, file.FileName);
  return errors.size() == errorsBefore;
}

}  // namespace quillet::roomfile
