/*
 * Covers the length limit of description texts and EditThroughWorkingCopy, which runs an edit on a
 * copy of a record. The copy is filled from the record before the callback runs and goes back only
 * when the callback returns kDialogOk. The callback's result is passed on to the caller.
 */
#include "model/logic_description.h"

#include <gtest/gtest.h>

#include "model/working_copy.h"

namespace quillet {
namespace {

TEST(LogicDescription, TextsKeepAtMost255Characters) {
  LogicDescription logic;
  logic.LogicTitle = std::string(255, 't');
  EXPECT_EQ(logic.LogicTitle.size(), 255u);
  logic.LogicTitle = std::string(300, 'u');
  EXPECT_EQ(logic.LogicTitle.str(), std::string(255, 'u'));
  // The explicit length 5 carries the NUL and the letters after it into the assignment; without it
  // the view would already end at ab.
  logic.LogicTitle = std::string_view("ab\0cd", 5);  // a NUL ends a text, as in the fixed arrays
  EXPECT_EQ(logic.LogicTitle.str(), "ab");
}

TEST(WorkingCopy, OnlyOkCopiesTheEditBack) {
  FirstRoomControls record;
  FirstRoomControls working;
  // Makes a callback whose edit is the same for either result, so only the result can explain a
  // difference in the record.
  const auto editAndEnd = [](int result) {
    return [result](FirstRoomControls& copy) {
      copy.StartX = 10;
      copy.StartY = 20;
      return result;
    };
  };

  EXPECT_EQ(EditThroughWorkingCopy(record, working, editAndEnd(kDialogCancel)), kDialogCancel);
  EXPECT_EQ(record, FirstRoomControls{});

  EXPECT_EQ(EditThroughWorkingCopy(record, working, editAndEnd(kDialogOk)), kDialogOk);
  EXPECT_EQ(record.StartX, 10);
  EXPECT_EQ(record.StartY, 20);
}

TEST(WorkingCopy, TheDialogSeesTheRecordAsItIsNow) {
  EntryLookControls record;
  record.LookWordGroup = 99;
  EntryLookControls working;  // left over from an earlier run of the dialog
  working.LookWordGroup = 5;
  EditThroughWorkingCopy(record, working, [](EntryLookControls& copy) {
    EXPECT_EQ(copy.LookWordGroup, 99);
    copy.LookWordGroup = 1;
    return kDialogCancel;
  });
  EXPECT_EQ(record.LookWordGroup, 99);
}

}  // namespace
}  // namespace quillet
