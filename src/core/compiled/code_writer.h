#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "compiled/block_stack.h"
#include "compiled/byte_image.h"
#include "compiled/condition.h"
#include "compiled/opcodes.h"

namespace quillet {

// Writes AGI code into an image in one pass and works out every block size and else jump as it
// goes. It keeps the running length of the current level (the bytes emitted so far at that
// level) and a BlockStack of the open levels; when a level ends, its length goes into the field
// that was reserved for it when it opened.
class CodeWriter {
 public:
  // An else part is reached by a jump, which interpreters read as a signed 16-bit distance: a
  // longer else part would send them backwards.
  static constexpr std::uint16_t kMaxElseJump = 0x7FFF;

  explicit CodeWriter(ByteImage& image) : image_(image) {}

  // One command with exactly the arguments the opcode table gives it.
  void Emit(Command command, std::initializer_list<std::int32_t> args = {});

  // 0xFF, the tests, 0xFF, and the block's size field; the body follows.
  void OpenBlock(const Condition& condition);
  // Ends the innermost block: its body length goes into its size field.
  void CloseBlock();
  // Ends the innermost block with 0xFE and a jump field (both part of its body), and opens the
  // else part that follows it as a level of its own.
  void CloseBlockWithElse();
  // Ends the innermost else part: its length goes into the jump field in front of it.
  void EndElse();

  // The code's length once every level has ended: the running length of the outermost level.
  std::size_t Finish() const;


 private:
  ByteImage& image_;
  BlockStack stack_;
  std::size_t running_ = 0;
};

}  // namespace quillet
