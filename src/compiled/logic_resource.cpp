#include "compiled/logic_resource.h"

#include <cassert>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

#include "compiled/byte_image.h"
#include "compiled/code_emitter.h"
#include "compiled/message_section.h"
#include "compiled/message_table.h"
#include "model/exceptions.h"
#include "platform/files.h"

namespace quillet {

namespace {

// A usual room fits in this many bytes, so the image seldom grows while it is built.
constexpr std::size_t kTypicalImageBytes = 1024;

CompiledLogic BuildImage(RoomDescription& room, const GeneratorOptions& options) {
  ResetMessageNumbers(room);
  MessageCounter messages;
  ByteImage image;
  image.Reserve(kTypicalImageBytes);

  Field16 codeLength = image.ReserveField();
  const std::size_t length = EmitLogicCode(image, room, options, messages);
  image.Fill(std::move(codeLength), length);
  AppendMessageSection(image, room, messages.Count());

  assert(image.OpenFields() == 0);
  if (image.Overflowed() || image.OpenFields() != 0 || image.Size() > kMaxLogicResourceBytes) {
    return CompiledLogic{{}, kCompiledLogicTooLargeText};
  }
  return CompiledLogic{image.TakeBytes(), {}};
}

}  // namespace

CompiledLogic BuildCompiledLogic(RoomDescription& room, const GeneratorOptions& options) {
  try {
    return BuildImage(room, options);
  } catch (const std::bad_alloc&) {
    throw CMallocFailedException();
  } catch (const std::length_error&) {
    throw CMallocFailedException();
  }
}

std::string CompiledLogicFileName(const std::string& gameFolder, std::int32_t logicNumber) {
  char number[16];
  std::snprintf(number, sizeof number, "%.3d", static_cast<int>(logicNumber));
  return gameFolder + "logic." + number;
}

bool WriteCompiledLogic(RoomDescription& room, const GeneratorOptions& options,
                        const std::string& gameFolder, platform::MessageBoxes& boxes) {
  const CompiledLogic logic = BuildCompiledLogic(room, options);
  if (logic.Refused()) {
    boxes.ShowMessage(nullptr, logic.Refusal, kCompiledLogicErrorCaption);
    return false;
  }
  const std::string path = CompiledLogicFileName(gameFolder, room.Logic.LogicNumber);
  const std::string_view bytes(reinterpret_cast<const char*>(logic.Bytes.data()),
                               logic.Bytes.size());
  if (!platform::WriteFileAtomically(path, bytes)) {
    boxes.ShowMessage(nullptr, kCompiledLogicOpenFailedText, kCompiledLogicErrorCaption);
    return false;
  }
  return true;
}

}  // namespace quillet
