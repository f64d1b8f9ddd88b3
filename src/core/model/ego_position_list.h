#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quillet {

// Where ego is placed on entering the room when it comes from FromRoom (-1: any other room).
struct EgoPositionItem {
  std::int32_t FromRoom = 0;
  std::int32_t PosX = 0;
  std::int32_t PosY = 0;

  friend bool operator==(const EgoPositionItem&, const EgoPositionItem&) = default;
};

// The entry positions by previous room, in the order the user entered them, and beside them at
// most one rule for any other room. The room items live in a growable array whose capacity grows
// by GrowBy items when it is full; slots past the last item hold zeros once they have been used.
class EgoPositionList {
 public:
  static constexpr std::int32_t kInitialCapacity = 10;

  // growBy <= 0 grows by the initial capacity. Throws CMallocFailedException when the storage
  // cannot be had.
  explicit EgoPositionList(std::int32_t initialCapacity = kInitialCapacity,
                           std::int32_t growBy = -1);

  // Appends after the last room item, growing the array first when it is full.
  // Throws CMallocFailedException (and changes nothing) when it cannot grow.
  void Add(const EgoPositionItem& item);
  // Throw CArrayIndexOutOfBoundsException, changing nothing, for an index outside 0..LastIndex.
  void SetAt(const EgoPositionItem& item, std::int32_t index);
  EgoPositionItem GetAt(std::int32_t index) const;
  // Removes count items from index on (fewer when the list ends first) and zeroes the freed slots.
  void RemoveAt(std::int32_t index, std::int32_t count);
  // Empties the room items; the any-other-room rule stays.
  void RemoveAll();
  std::int32_t GetCount() const { return LastIndex() + 1; }

  // With an item: it becomes the any-other-room rule. With none: the rule is gone.
  void SetAnyOther(const std::optional<EgoPositionItem>& item);
  std::optional<EgoPositionItem> GetAnyOther() const;

  std::int32_t LastIndex() const { return lastIndex_; }
  std::int32_t GrowBy() const { return growBy_; }
  std::int32_t Capacity() const { return static_cast<std::int32_t>(items_.size()); }
  // Every slot of the storage, used or not, for checking that freed slots hold zeros.
  const std::vector<EgoPositionItem>& Slots() const { return items_; }

 private:
  void CheckIndex(std::int32_t index) const;

  std::int32_t lastIndex_ = -1;
  std::int32_t growBy_;
  std::vector<EgoPositionItem> items_;  // Capacity slots
  EgoPositionItem anyOtherRoom_{-1, -1, -1};
};

}  // namespace quillet
