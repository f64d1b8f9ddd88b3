/*
 * Exercises EgoPositionList as a growing array of room items plus one separate rule for any other
 * room. Item and ListOf fill lists with recognisable values, and the tests then watch the count,
 * the capacity and the raw slots after items are added, replaced or removed. Freed slots have to
 * go back to the default item while the capacity stays. The any-other rule takes no part in the
 * count or the indexes, and RemoveAll leaves it in place.
 */
#include "model/ego_position_list.h"

#include <gtest/gtest.h>

#include <ostream>

#include "model/exceptions.h"

namespace quillet {
namespace {

// The three numbers differ, such as 4, 104 and 54 for room 4, so swapped fields or misplaced items
// do not compare equal.
EgoPositionItem Item(int room) {
  return {room, room + 100, room + 50};
}

EgoPositionList ListOf(int count) {
  EgoPositionList list;
  for (int i = 0; i < count; ++i) {
    list.Add(Item(i));
  }
  return list;
}

TEST(EgoPositionList, StartsEmptyWithCapacityTenGrowingByTen) {
  EgoPositionList list;
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.LastIndex(), -1);
  EXPECT_EQ(list.Capacity(), 10);
  EXPECT_EQ(list.GrowBy(), 10);
  EXPECT_FALSE(list.GetAnyOther().has_value());
}

TEST(EgoPositionList, EleventhItemGrowsToTwentyKeepingOrder) {
  EgoPositionList list = ListOf(10);
  EXPECT_EQ(list.Capacity(), 10);
  list.Add(Item(10));
  EXPECT_EQ(list.Capacity(), 20);
  ASSERT_EQ(list.GetCount(), 11);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(list.GetAt(i), Item(i));
  }
  // Ten more make 21 items, one past 20, which forces the second step to 30.
  for (int i = 0; i < 10; ++i) {
    list.Add(Item(11 + i));
  }
  EXPECT_EQ(list.Capacity(), 30);
}

TEST(EgoPositionList, ExplicitGrowthIsKept) {
  // Capacity 2 with growth 3: the third item does not fit, so the list grows to 2 + 3 = 5.
  EgoPositionList list(2, 3);
  EXPECT_EQ(list.GrowBy(), 3);
  for (int i = 0; i < 3; ++i) {
    list.Add(Item(i));
  }
  EXPECT_EQ(list.Capacity(), 5);
}

struct RemoveCase {
  int index;
  int count;
  std::vector<int> remaining;
};

void PrintTo(const RemoveCase& c, std::ostream* out) {
  *out << "item " << c.index << " of " << c.count;
}

class EgoPositionRemoveAt : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(EgoPositionRemoveAt, RemovesAndZeroesFreedSlots) {
  const RemoveCase& c = GetParam();
  EgoPositionList list = ListOf(3);
  list.RemoveAt(c.index, c.count);
  ASSERT_EQ(list.GetCount(), static_cast<int>(c.remaining.size()));
  for (std::size_t i = 0; i < c.remaining.size(); ++i) {
    EXPECT_EQ(list.GetAt(static_cast<int>(i)), Item(c.remaining[i]));
  }
  // The slots behind the last item are read directly, since GetAt refuses their indexes.
  for (std::size_t slot = c.remaining.size(); slot < list.Slots().size(); ++slot) {
    EXPECT_EQ(list.Slots()[slot], EgoPositionItem{}) << "slot " << slot;
  }
  EXPECT_EQ(list.Capacity(), 10);
}

// A count past the end is cut to what is there, so 5 from index 1 of 3 items leaves item 0; a
// count of 0 or -2 removes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, EgoPositionRemoveAt,
                         ::testing::Values(RemoveCase{0, 1, {1, 2}}, RemoveCase{1, 5, {0}},
                                           RemoveCase{2, 1, {0, 1}}, RemoveCase{0, 3, {}},
                                           RemoveCase{1, 0, {0, 1, 2}},
                                           RemoveCase{1, -2, {0, 1, 2}}));

TEST(EgoPositionList, IndexesOutsideTheItemsThrowAndChangeNothing) {
  EgoPositionList list = ListOf(3);
  // With 3 items, index 3 lies inside the capacity of 10 but past the count, and the count is what
  // decides.
  for (const int index : {-1, 3, 10}) {
    EXPECT_THROW(list.GetAt(index), CArrayIndexOutOfBoundsException) << index;
    EXPECT_THROW(list.SetAt(Item(9), index), CArrayIndexOutOfBoundsException) << index;
    EXPECT_THROW(list.RemoveAt(index, 1), CArrayIndexOutOfBoundsException) << index;
  }
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetAt(2), Item(2));
  try {
    list.GetAt(3);
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "array index out of bounds");
  }
}

TEST(EgoPositionList, GetAtCountDoesNotReturnTheAnyOtherRule) {
  EgoPositionList list = ListOf(1);
  list.SetAnyOther(EgoPositionItem{-1, 80, 100});
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_THROW(list.GetAt(list.GetCount()), CArrayIndexOutOfBoundsException);
}

TEST(EgoPositionList, SetAtOverwritesInPlace) {
  EgoPositionList list = ListOf(3);
  list.SetAt(Item(7), 1);
  EXPECT_EQ(list.GetAt(0), Item(0));
  EXPECT_EQ(list.GetAt(1), Item(7));
  EXPECT_EQ(list.GetAt(2), Item(2));
}

TEST(EgoPositionList, AnyOtherRoomRule) {
  EgoPositionList list;
  list.SetAnyOther(EgoPositionItem{-1, 80, 100});
  EXPECT_EQ(list.GetCount(), 0);  // the rule is not a room item
  ASSERT_TRUE(list.GetAnyOther().has_value());
  EXPECT_EQ(*list.GetAnyOther(), (EgoPositionItem{-1, 80, 100}));

  list.SetAnyOther(std::nullopt);
  EXPECT_FALSE(list.GetAnyOther().has_value());

  // Either position at -1 makes the rule absent.
  list.SetAnyOther(EgoPositionItem{-1, 5, -1});
  EXPECT_FALSE(list.GetAnyOther().has_value());
}

TEST(EgoPositionList, RemoveAllKeepsCapacityAndTheAnyOtherRule) {
  EgoPositionList list = ListOf(12);
  list.SetAnyOther(EgoPositionItem{-1, 1, 2});
  list.RemoveAll();
  EXPECT_EQ(list.GetCount(), 0);
  // Twelve items had grown the list from 10 to 20, and emptying it does not shrink it.
  EXPECT_EQ(list.Capacity(), 20);
  for (const EgoPositionItem& slot : list.Slots()) {
    EXPECT_EQ(slot, EgoPositionItem{});
  }
  EXPECT_TRUE(list.GetAnyOther().has_value());
}

}  // namespace
}  // namespace quillet
