#include "compiled/code_emitter.h"

#include <optional>

#include "compiled/code_writer.h"
#include "compiled/condition.h"
#include "model/agi_numbers.h"
#include "model/flags.h"

namespace quillet {

namespace {

// The tests the first-room block runs under: the room was entered from room 0 or 1, as it is
// when the game starts.
Condition FirstRoomCondition() {
  Condition condition;
  condition.BeginOr()
      .Test(Test::EqualN, {kVarPrevRoomNo, 0})
      .Test(Test::EqualN, {kVarPrevRoomNo, 1})
      .EndOr();
  return condition;
}

// The first-room block is a block of its own, closed before the ego-positioning chain, so the
// chain runs for the first room too.
void EmitFirstRoomBlock(CodeWriter& code, const RoomDescription& room, bool allowEmpty) {
  if (!IsOn(room.Logic.FirstRoom)) {
    return;
  }
  const FirstRoomControls& setup = room.FirstRoomSetup;
  const bool hasStart = setup.StartX != kNone && setup.StartY != kNone;
  const bool statusLine = IsOn(setup.StatusLineOn);
  const bool acceptInput = IsOn(setup.AcceptInput);
  if (!hasStart && !statusLine && !acceptInput && !allowEmpty) {
    return;
  }
  code.OpenBlock(FirstRoomCondition());
  if (hasStart) {
    code.Emit(Command::Position, {kObjectEgo, setup.StartX, setup.StartY});
  }
  if (statusLine) {
    code.Emit(Command::StatusLineOn);
  }
  if (acceptInput) {
    code.Emit(Command::AcceptInput);
  }
  code.CloseBlock();
}

// One block per coming-from item, each but the last alternative ending in an else, so that the
// next item's test stands in the else part of the one before; the any-other-room position comes
// last, in the innermost else part (or straight in the new-room block when it is alone).
void EmitEgoPositioning(CodeWriter& code, const EgoPositionList& positions) {
  const std::int32_t itemCount = positions.GetCount();
  const std::optional<EgoPositionItem> anyOther = positions.GetAnyOther();
  const std::int32_t alternatives = itemCount + (anyOther ? 1 : 0);
  for (std::int32_t i = 0; i < itemCount; ++i) {
    const EgoPositionItem item = positions.GetAt(i);
    code.OpenBlock(Condition().Test(Test::EqualN, {kVarPrevRoomNo, item.FromRoom}));
    code.Emit(Command::Position, {kObjectEgo, item.PosX, item.PosY});
    if (i + 1 < alternatives) {
      code.CloseBlockWithElse();
    } else {
      code.CloseBlock();
    }
  }
  if (anyOther) {
    code.Emit(Command::Position, {kObjectEgo, anyOther->PosX, anyOther->PosY});
  }
  for (std::int32_t i = 1; i < alternatives; ++i) {
    code.EndElse();
  }
}

void EmitNewRoomBlock(CodeWriter& code, const RoomDescription& room, bool allowEmpty,
                      MessageCounter& messages) {
  const LogicDescription& logic = room.Logic;
  code.OpenBlock(Condition().Test(Test::IsSet, {kFlagNewRoom}));

  const bool useRoomNo = IsOn(logic.UseRoomNoForPic);
  const std::int32_t pictureVariable = useRoomNo ? kVarRoomNo : kVarPicture;
  if (!useRoomNo) {
    code.Emit(Command::AssignN, {kVarPicture, logic.PicNumber});
  }
  code.Emit(Command::LoadPic, {pictureVariable});
  code.Emit(Command::DrawPic, {pictureVariable});
  code.Emit(Command::DiscardPic, {pictureVariable});
  if (logic.HorizonY != kAgiDefaultHorizon) {
    code.Emit(Command::SetHorizon, {logic.HorizonY});
  }

  EmitFirstRoomBlock(code, room, allowEmpty);
  EmitEgoPositioning(code, room.EgoPositions);

  if (IsOn(logic.DrawEgoInitially)) {
    code.Emit(Command::Draw, {kObjectEgo});
  }
  code.Emit(Command::ShowPic);
  if (!room.EntryLook.EntryMessage.empty()) {
    code.Emit(Command::Print, {messages.Take(RoomMessage::Entry)});
  }
  code.CloseBlock();
}

void EmitEdgeBlocks(CodeWriter& code, const EdgeControls& edges, bool allowEmpty,
                    MessageCounter& messages) {
  for (const Edge edge : kEdges) {
    const bool hasRoom = edges.GotoRoom[edge] != kNone;
    const bool hasMessage = !edges.EdgeMessage[edge].empty();
    const bool emptyWanted = IsOn(edges.IncludeEmptyCode[edge]) && allowEmpty;
    if (!hasRoom && !hasMessage && !emptyWanted) {
      continue;
    }
    code.OpenBlock(Condition().Test(Test::EqualN, {kVarEgoEdgeCode, kEdgeCodes[edge]}));
    if (hasMessage) {
      code.Emit(Command::Print, {messages.Take(kEdgeMessages[edge])});
    }
    if (hasRoom) {
      code.Emit(Command::NewRoom, {edges.GotoRoom[edge]});
    } else if (hasMessage) {
      // Stopping ego keeps it from touching the edge again next cycle and printing once more.
      code.Emit(Command::AssignN, {kVarEgoDir, kDirStopped});
    }
    code.CloseBlock();
  }
}

void EmitInputBlock(CodeWriter& code, const EntryLookControls& entryLook, bool allowEmpty,
                    MessageCounter& messages) {
  const bool hasLook = !entryLook.LookMessage.empty();
  if (!hasLook && !allowEmpty) {
    return;
  }
  // Input arrived, no logic has parsed it yet, and every word of it is known.
  Condition inputReady;
  inputReady.Test(Test::IsSet, {kFlagInputReceived})
      .Not()
      .Test(Test::IsSet, {kFlagInputParsed})
      .Test(Test::EqualN, {kVarUnknownWordNo, 0});
  code.OpenBlock(inputReady);
  if (hasLook) {
    constexpr std::int32_t kOneWord = 1;
    code.OpenBlock(Condition().Test(Test::Said, {kOneWord, entryLook.LookWordGroup}));
    code.Emit(Command::Print, {messages.Take(RoomMessage::Look)});
    code.CloseBlock();
  }
  code.CloseBlock();
}

}  // namespace

std::size_t EmitLogicCode(ByteImage& image, const RoomDescription& room,
                          const GeneratorOptions& options, MessageCounter& messages) {
  const bool allowEmpty = IsOn(options.AllowEmptyCodeBlocks);
  CodeWriter code(image);
  EmitNewRoomBlock(code, room, allowEmpty, messages);
  EmitEdgeBlocks(code, room.Edges, allowEmpty, messages);
  EmitInputBlock(code, room.EntryLook, allowEmpty, messages);
  code.Emit(Command::Return);
  return code.Finish();
}

}  // namespace quillet
