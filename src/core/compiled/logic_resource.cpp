#include "compiled/logic_resource.h"

#include <cassert>
#include <new>
#include <stdexcept>
#include <utility>

#include "compiled/byte_image.h"
#include "compiled/code_emitter.h"
#include "compiled/message_section.h"
#include "compiled/message_table.h"
#include "model/exceptions.h"

namespace quillet {

namespace {

// A usual room fits in this many bytes, so the image seldom grows while it is built.
constexpr std::size_t kTypicalImageBytes = 1024;

CompiledLogic BuildImage(const RoomDescription& room, const GeneratorOptions& options) {
  MessageCounter messages;
  ByteImage image;
  image.Reserve(kTypicalImageBytes);

  Field16 codeLength = image.ReserveField();
  const std::size_t length = EmitLogicCode(image, room, options, messages);
  image.Fill(std::move(codeLength), length);
  AppendMessageSection(image, room, messages);

  assert(image.OpenFields() == 0);
  if (image.Overflowed() || image.OpenFields() != 0 || image.Size() > kMaxLogicResourceBytes) {
    return CompiledLogic{{}, kCompiledLogicTooLargeText, {}};
  }
  return CompiledLogic{image.TakeBytes(), {}, messages.Given()};
}

}  // namespace

CompiledLogic BuildCompiledLogic(const RoomDescription& room, const GeneratorOptions& options) {
  try {
    return BuildImage(room, options);
  } catch (const std::bad_alloc&) {
    throw CMallocFailedException();
  } catch (const std::length_error&) {
    throw CMallocFailedException();
  }
}

}  // namespace quillet
