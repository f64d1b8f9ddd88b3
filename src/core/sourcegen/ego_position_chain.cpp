#include "sourcegen/ego_position_chain.h"

#include <optional>
#include <string>

#include "model/flags.h"
#include "sourcegen/command_text.h"

namespace quillet {

namespace {

constexpr int kChainLevel = 1;

void AppendPosition(SourceText& out, int level, const DefineNameTable& names, std::int32_t x,
                    std::int32_t y) {
  out.AppendLine(level, CommandText(Command::Position, {names.ObjectName(kObjectEgo),
                                                        std::to_string(x), std::to_string(y)}));
}

void AppendFirstRoomEntry(SourceText& out, const FirstRoomControls& setup,
                          const CommentKinds& comments, const DefineNameTable& names) {
  constexpr int inner = kChainLevel + 1;
  const std::string& previous = names.VariableName(kVarPrevRoomNo);
  // Room 0 or 1 as the previous room means the game has just started (or restarted).
  out.AppendCondition(kChainLevel, {"if ((", previous, " == 0 || ", previous, " == 1))"});
  if (comments.Basic) {
    out.AppendOneLineComment("this is the first room in the game", inner);
    out.AppendEmptyLine();
  }
  if (setup.StartX != kNone && setup.StartY != kNone) {
    if (comments.Verbose) {
      out.AppendOneLineComment("set ego's position for the beginning of the game", inner);
    }
    AppendPosition(out, inner, names, setup.StartX, setup.StartY);
  }
  if (IsOn(setup.StatusLineOn)) {
    if (comments.Verbose) {
      out.AppendOneLineComment("turn on the status bar", inner);
    }
    out.AppendLine(inner, CommandText(Command::StatusLineOn));
  }
  if (IsOn(setup.AcceptInput)) {
    if (comments.Verbose) {
      out.AppendOneLineComment("allow the player to enter input", inner);
    }
    out.AppendLine(inner, CommandText(Command::AcceptInput));
  }
  if (comments.Todo) {
    out.AppendOneLineComment("TODO: add one-time game initialization here", inner);
    out.AppendEmptyLine();
  }
  out.AppendLine(kChainLevel, "}");
}

void AppendFromRoomEntry(SourceText& out, int level, const EgoPositionItem& item,
                         const CommentKinds& comments, const DefineNameTable& names) {
  const std::string from = std::to_string(item.FromRoom);
  out.AppendCondition(level, {"if (", names.VariableName(kVarPrevRoomNo), " == ", from, ")"});
  if (comments.Verbose) {
    out.AppendOneLineComment("coming from room " + from + ", position ego at (" +
                                 std::to_string(item.PosX) + ", " + std::to_string(item.PosY) + ")",
                             level + 1);
  }
  AppendPosition(out, level + 1, names, item.PosX, item.PosY);
  out.AppendLine(level, "}");
}

}  // namespace

void AppendEgoPositionChain(SourceText& out, const RoomDescription& room,
                            const CommentKinds& comments, const DefineNameTable& names) {
  const bool firstRoom = IsOn(room.Logic.FirstRoom);
  const std::int32_t itemCount = room.EgoPositions.GetCount();
  const std::optional<EgoPositionItem> anyOther = room.EgoPositions.GetAnyOther();
  const int entryCount = (firstRoom ? 1 : 0) + itemCount + (anyOther ? 1 : 0);

  int level = kChainLevel;
  int unfinished = entryCount;
  // Every entry but the last opens the else block that holds the next one.
  const auto openElse = [&] {
    out.AppendCondition(level, "else");
    ++level;
  };

  if (firstRoom) {
    AppendFirstRoomEntry(out, room.FirstRoomSetup, comments, names);
    --unfinished;
    if (unfinished > 0) {
      openElse();
    } else {
      out.AppendEmptyLine();
    }
  }
  for (std::int32_t i = 0; i < itemCount; ++i) {
    if (out.PastLimit()) {
      return;
    }
    AppendFromRoomEntry(out, level, room.EgoPositions.GetAt(i), comments, names);
    --unfinished;
    if (unfinished > 0) {
      openElse();
    }
  }
  if (anyOther) {
    if (comments.Verbose) {
      const std::string position =
          std::to_string(anyOther->PosX) + ", " + std::to_string(anyOther->PosY);
      out.AppendOneLineComment(
          entryCount == 1 ? "coming from any room, position ego at (" + position + ")"
                          : "coming from any other room, position ego at (" + position + ")",
          level);
    }
    AppendPosition(out, level, names, anyOther->PosX, anyOther->PosY);
  }
  while (level > kChainLevel && !out.PastLimit()) {
    --level;
    out.AppendLine(level, "}");
  }
  if (entryCount >= 2) {
    out.AppendEmptyLine();
  }
}

}  // namespace quillet
