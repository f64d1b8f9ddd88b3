#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

#include "compiled/byte_image.h"

namespace quillet {

// What an open level of the code is: a condition block, whose size field receives the length of
// its body, or the else part after such a block, whose jump field receives its own length.
enum class LevelKind { Block, ElsePart };

// One open level: the field that receives the level's length when it ends, and the running
// length its enclosing level had when it opened.
struct OpenLevel {
  LevelKind Kind;
  Field16 LengthField;
  std::size_t EnclosingLength;
};

// The levels open while the code is emitted, innermost last. The new-room block, each edge block
// and the input block are level 0; the first-room block and the "look" block level 1; and
// ego-position item k (from 0) level k + 1, each in the else part of the item before. A chain of
// coming-from items nests one level per item, so the stack grows as far as the chain goes
// instead of stopping at a fixed depth.
class BlockStack {
 public:
  // Room for the new-room block and a chain of 99 coming-from items before the stack has to grow.
  static constexpr std::size_t kInitialLevels = 100;

  BlockStack() { levels_.reserve(kInitialLevels); }

  void Push(LevelKind kind, Field16&& lengthField, std::size_t enclosingLength) {
    levels_.push_back(OpenLevel{kind, std::move(lengthField), enclosingLength});
  }
  OpenLevel Pop() {
    assert(!levels_.empty());
    OpenLevel top = std::move(levels_.back());
    levels_.pop_back();
    return top;
  }
  bool Empty() const { return levels_.empty(); }
  LevelKind TopKind() const {
    assert(!levels_.empty());
    return levels_.back().Kind;
  }

 private:
  std::vector<OpenLevel> levels_;
};

}  // namespace quillet
