#include "model/ego_position_list.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "model/exceptions.h"

namespace quillet {

EgoPositionList::EgoPositionList(std::int32_t initialCapacity, std::int32_t growBy)
    : growBy_(growBy > 0 ? growBy : initialCapacity) {
  try {
    items_.resize(static_cast<std::size_t>(std::max(initialCapacity, 0)));
  } catch (const std::bad_alloc&) {
    throw CMallocFailedException();
  } catch (const std::length_error&) {
    throw CMallocFailedException();
  }
}

void EgoPositionList::Add(const EgoPositionItem& item) {
  const std::int32_t index = lastIndex_ + 1;
  if (index == Capacity()) {
    // A capacity of zero with no growth could never take an item: grow by one at least.
    const std::int32_t grow = std::max(growBy_, 1);
    try {
      items_.resize(items_.size() + static_cast<std::size_t>(grow));
    } catch (const std::bad_alloc&) {
      throw CMallocFailedException();
    } catch (const std::length_error&) {
      throw CMallocFailedException();
    }
  }
  items_[static_cast<std::size_t>(index)] = item;
  lastIndex_ = index;
}

void EgoPositionList::CheckIndex(std::int32_t index) const {
  if (index < 0 || index > lastIndex_) {
    throw CArrayIndexOutOfBoundsException();
  }
}

void EgoPositionList::SetAt(const EgoPositionItem& item, std::int32_t index) {
  CheckIndex(index);
  items_[static_cast<std::size_t>(index)] = item;
}

EgoPositionItem EgoPositionList::GetAt(std::int32_t index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

void EgoPositionList::RemoveAt(std::int32_t index, std::int32_t count) {
  if (count <= 0) {
    return;
  }
  // Callers pass a selected item's index; anything else would move memory outside the items.
  CheckIndex(index);
  count = std::min(count, lastIndex_ - index + 1);
  const auto first = items_.begin() + index;
  std::move(first + count, items_.begin() + lastIndex_ + 1, first);
  lastIndex_ -= count;
  std::fill(items_.begin() + lastIndex_ + 1, items_.end(), EgoPositionItem{});
}

void EgoPositionList::RemoveAll() {
  lastIndex_ = -1;
  std::fill(items_.begin(), items_.end(), EgoPositionItem{});
}

void EgoPositionList::SetAnyOther(const std::optional<EgoPositionItem>& item) {
  if (item) {
    anyOtherRoom_ = *item;
  } else {
    anyOtherRoom_.PosX = -1;
    anyOtherRoom_.PosY = -1;
  }
}

std::optional<EgoPositionItem> EgoPositionList::GetAnyOther() const {
  if (anyOtherRoom_.PosX == -1 || anyOtherRoom_.PosY == -1) {
    return std::nullopt;
  }
  return anyOtherRoom_;
}

}  // namespace quillet
