#include "sourcegen/edge_code.h"

#include <array>
#include <string>
#include <string_view>

#include "model/flags.h"
#include "sourcegen/command_text.h"

namespace quillet {

namespace {

struct EdgeInfo {
  std::string_view Word;  // as the comments name the edge
  int Constant;           // the edge code's entry among the define name constants
};

// By Edge.
constexpr EdgeArray<EdgeInfo> kEdgeInfo = {{{
    {"left", kConstLeftEdge},
    {"right", kConstRightEdge},
    {"bottom", kConstBottomEdge},
    {"horizon", kConstHorizonEdge},
}}};

}  // namespace

void AppendEdgeCode(SourceText& out, Edge edge, int level, const EdgeControls& edges,
                    const CommentKinds& comments, const DefineNameTable& names) {
  const std::int32_t gotoRoom = edges.GotoRoom[edge];
  const std::string_view message = edges.EdgeMessage[edge].view();
  const bool hasRoom = gotoRoom != kNone;
  if (!hasRoom && message.empty() && !IsOn(edges.IncludeEmptyCode[edge])) {
    return;
  }
  const EdgeInfo& info = kEdgeInfo[edge];
  const std::string word(info.Word);
  const int inner = level + 1;

  out.AppendCondition(level, {"if (", names.VariableName(kVarEgoEdgeCode),
                              " == ", names.ConstantName(info.Constant), ")"});
  if (comments.Basic) {
    out.AppendOneLineComment("ego is touching the " + word + " edge", inner);
    out.AppendEmptyLine();
  }
  if (comments.Todo) {
    out.AppendOneLineComment("TODO: add additional code for ego touching " + word + " edge here",
                             inner);
    out.AppendEmptyLine();
  }
  if (!message.empty()) {
    if (comments.Verbose) {
      out.AppendOneLineComment("print message for " + word + " edge", inner);
    }
    out.AppendLine(inner, CommandText(Command::Print, {Quoted(message)}));
    if (!hasRoom) {
      if (comments.Verbose) {
        out.AppendOneLineComment("stop ego motion so message doesn't keep printing forever", inner);
      }
      out.AppendLine(
          inner, {names.VariableName(kVarEgoDir), " = ", names.ConstantName(kConstStopped), ";"});
    }
  }
  if (hasRoom) {
    const std::string room = std::to_string(gotoRoom);
    if (comments.Verbose) {
      out.AppendOneLineComment("when ego touches " + word + " edge, go to room " + room, inner);
    }
    out.AppendLine(inner, CommandText(Command::NewRoom, {room}));
  }
  out.AppendLine(level, "}");
  out.AppendEmptyLine();
}

}  // namespace quillet
