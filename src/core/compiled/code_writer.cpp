#include "compiled/code_writer.h"

#include <cassert>
#include <utility>

namespace quillet {

namespace {

// The size field after a block's tests and the jump field after 0xFE are two bytes each.
constexpr std::size_t kFieldBytes = 2;

}  // namespace

void CodeWriter::Emit(Command command, std::initializer_list<std::int32_t> args) {
  running_ +=
      EncodeOperation(Info(command), args, [this](std::uint8_t byte) { image_.Append(byte); });
}

void CodeWriter::OpenBlock(const Condition& condition) {
  const auto tests = condition.Tests();
  image_.Append(kIfMarker);
  image_.Append(tests);
  image_.Append(kIfMarker);
  const std::size_t header = tests.size() + 2;
  stack_.Push(LevelKind::Block, image_.ReserveField(), running_ + header);
  running_ = 0;
}

void CodeWriter::CloseBlock() {
  assert(!stack_.Empty() && stack_.TopKind() == LevelKind::Block);
  OpenLevel level = stack_.Pop();
  image_.Fill(std::move(level.LengthField), running_);
  running_ = level.EnclosingLength + running_ + kFieldBytes;
}

void CodeWriter::CloseBlockWithElse() {
  image_.Append(kElseMarker);
  Field16 jump = image_.ReserveField(kMaxElseJump);
  running_ += 1 + kFieldBytes;
  CloseBlock();
  stack_.Push(LevelKind::ElsePart, std::move(jump), running_);
  running_ = 0;
}

void CodeWriter::EndElse() {
  assert(!stack_.Empty() && stack_.TopKind() == LevelKind::ElsePart);
  OpenLevel level = stack_.Pop();
  image_.Fill(std::move(level.LengthField), running_);
  // The jump field was already counted with the block in front of the else part.
  running_ = level.EnclosingLength + running_;
}

std::size_t CodeWriter::Finish() const {
  assert(stack_.Empty());
  return running_;
}

}  // namespace quillet
