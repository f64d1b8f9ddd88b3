#include "sourcegen/logic_source.h"

#include <new>
#include <stdexcept>
#include <string>

#include "model/exceptions.h"
#include "model/flags.h"
#include "sourcegen/command_text.h"
#include "sourcegen/comment_kinds.h"
#include "sourcegen/edge_code.h"
#include "sourcegen/ego_position_chain.h"
#include "sourcegen/source_text.h"

namespace quillet {

namespace {

void AppendHeader(SourceText& out, const LogicDescription& logic) {
  std::string text = "Logic " + std::to_string(logic.LogicNumber);
  if (!logic.LogicTitle.empty()) {
    text.append(": ").append(logic.LogicTitle.view());
  }
  out.AppendHeaderComment(text);
  out.AppendEmptyLine();
}

void AppendPicture(SourceText& out, const LogicDescription& logic, const CommentKinds& comments,
                   const DefineNameTable& names) {
  std::string picture;
  if (IsOn(logic.UseRoomNoForPic)) {
    picture = names.VariableName(kVarRoomNo);
  } else {
    // The picture number goes through this variable; AGI reserves no name for it, so it is
    // always written as it is.
    picture = PlainVariableName(kVarPicture);
    if (comments.Verbose) {
      out.AppendOneLineComment("since the pic number is not equal to the room number,", 1);
      out.AppendOneLineComment("assign the pic number to a temporary variable", 1);
    }
    out.AppendLine(1, {picture, " = ", std::to_string(logic.PicNumber), ";"});
  }
  if (comments.Verbose) {
    out.AppendOneLineComment("load the picture resource for this room", 1);
  }
  out.AppendLine(1, CommandText(Command::LoadPic, {picture}));
  if (comments.Verbose) {
    out.AppendOneLineComment("draw the picture resource for this room to memory", 1);
  }
  out.AppendLine(1, CommandText(Command::DrawPic, {picture}));
  if (comments.Verbose) {
    out.AppendOneLineComment("done with the picture resource for this room - discard it", 1);
  }
  out.AppendLine(1, CommandText(Command::DiscardPic, {picture}));
  out.AppendEmptyLine();
}

void AppendHorizon(SourceText& out, const LogicDescription& logic, const CommentKinds& comments) {
  if (logic.HorizonY == kAgiDefaultHorizon) {
    return;
  }
  if (comments.Verbose) {
    out.AppendOneLineComment("set the horizon value for this room", 1);
  }
  out.AppendLine(1, CommandText(Command::SetHorizon, {std::to_string(logic.HorizonY)}));
  out.AppendEmptyLine();
}

void AppendEgoDrawing(SourceText& out, const LogicDescription& logic, const CommentKinds& comments,
                      const DefineNameTable& names) {
  if (IsOn(logic.DrawEgoInitially)) {
    if (comments.Verbose) {
      out.AppendOneLineComment("draw ego on the screen", 1);
    }
    out.AppendLine(1, CommandText(Command::Draw, {names.ObjectName(kObjectEgo)}));
  } else if (comments.Warning) {
    out.AppendOneLineComment("NOTE: you have chosen not to draw ego during", 1);
    // Indented to stand under the text that follows "NOTE: " above.
    out.AppendOneLineComment("      the first cycle through the room", 1);
    out.AppendEmptyLine();
  }
}

void AppendFirstCycleBlock(SourceText& out, const RoomDescription& room,
                           const CommentKinds& comments, const DefineNameTable& names) {
  out.AppendCondition(0, {"if (", names.FlagName(kFlagNewRoom), ")"});
  if (comments.Basic) {
    out.AppendOneLineComment("this is the first cycle through this room", 1);
    out.AppendEmptyLine();
  }
  AppendPicture(out, room.Logic, comments, names);
  AppendHorizon(out, room.Logic, comments);
  AppendEgoPositionChain(out, room, comments, names);
  if (comments.Todo) {
    out.AppendOneLineComment("TODO: add additional room initialization here", 1);
    out.AppendEmptyLine();
  }
  AppendEgoDrawing(out, room.Logic, comments, names);
  if (comments.Verbose) {
    out.AppendOneLineComment("draw the visual screen in memory to the actual computer screen", 1);
  }
  out.AppendLine(1, CommandText(Command::ShowPic));
  out.AppendEmptyLine();
  const std::string_view entryMessage = room.EntryLook.EntryMessage.view();
  if (!entryMessage.empty()) {
    if (comments.Verbose) {
      out.AppendOneLineComment("print entry message;", 1);
    }
    if (comments.Warning) {
      out.AppendOneLineComment("NOTE: entry message is printed every time player enters the room",
                               1);
    }
    out.AppendLine(1, CommandText(Command::Print, {Quoted(entryMessage)}));
  }
  out.AppendLine(0, "}");
  out.AppendEmptyLine();
}

void AppendInputParsingBlock(SourceText& out, const EntryLookControls& entryLook,
                             const CommentKinds& comments, const DefineNameTable& names) {
  out.AppendCondition(
      0, {"if (", names.FlagName(kFlagInputReceived), " && !", names.FlagName(kFlagInputParsed),
          " && ", names.VariableName(kVarUnknownWordNo), " == 0)"});
  if (comments.Basic) {
    out.AppendOneLineComment("input parsing section", 1);
    out.AppendEmptyLine();
  }
  const std::string_view lookMessage = entryLook.LookMessage.view();
  if (!lookMessage.empty()) {
    // The word is written as it is; the interpreter finds its word group in WORDS.TOK.
    out.AppendCondition(1, {"if (", TestText(Test::Said, {Quoted("look")}), ")"});
    if (comments.Verbose) {
      out.AppendOneLineComment("user entered \"look\", so print the look message", 2);
    }
    out.AppendLine(2, CommandText(Command::Print, {Quoted(lookMessage)}));
    out.AppendLine(1, "}");
    out.AppendEmptyLine();
  }
  if (comments.Todo) {
    out.AppendOneLineComment("TODO: add additional input parsing statements here", 1);
    out.AppendEmptyLine();
  }
  out.AppendLine(0, "}");
  out.AppendEmptyLine();
}

LogicSource BuildWithNames(const RoomDescription& room, const GeneratorOptions& options,
                           const DefineNameTable& names, std::size_t limit) {
  const CommentKinds comments = CommentKindsFrom(options);
  SourceText out(options);
  out.SetLimit(limit);
  if (IsOn(options.GenerateHeader)) {
    AppendHeader(out, room.Logic);
  }
  if (IsOn(options.UseDefineNames)) {
    // The names are defined in the game's own defines file; it is not written here.
    out.AppendLine(0, "#include \"defines.txt\"");
    out.AppendEmptyLine();
  }
  AppendFirstCycleBlock(out, room, comments, names);
  for (const Edge edge : kEdges) {
    AppendEdgeCode(out, edge, 0, room.Edges, comments, names);
  }
  AppendInputParsingBlock(out, room.EntryLook, comments, names);
  if (comments.Warning) {
    out.AppendOneLineComment("NOTE: the return command is required by AGI", 0);
  }
  out.AppendLine(0, CommandText(Command::Return));
  if (out.PastLimit()) {
    return LogicSource{{}, kLogicSourceTooLargeText};
  }
  return LogicSource{std::move(out).Release(), {}};
}

LogicSource Build(const RoomDescription& room, const GeneratorOptions& options,
                  const DefineNameTable& names, std::size_t limit) {
  try {
    if (IsOn(options.UseDefineNames)) {
      return BuildWithNames(room, options, names, limit);
    }
    return BuildWithNames(room, options, MakePlainDefineNameTable(), limit);
  } catch (const std::bad_alloc&) {
    throw CMallocFailedException();
  } catch (const std::length_error&) {
    throw CMallocFailedException();
  }
}

}  // namespace

std::string BuildLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                             const DefineNameTable& names) {
  return Build(room, options, names, std::string::npos).Text;
}

LogicSource BuildBoundedLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                                    const DefineNameTable& names) {
  return Build(room, options, names, kMaxLogicSourceBytes);
}

}  // namespace quillet
