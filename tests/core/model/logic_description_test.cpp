#include "model/logic_description.h"

#include <gtest/gtest.h>

#include "model/working_copy.h"

namespace quillet {
namespace {

TEST(LogicDescription, RecordsStartWithTheirDefaults) {
  const LogicDescription logic;
  EXPECT_EQ(logic, (LogicDescription{0, 0, 0, 0, 0, 0, ""}));

  const EdgeControls edges;
  for (const Edge edge : kEdges) {
    EXPECT_EQ(edges.GotoRoom[edge], kNone);
    EXPECT_EQ(edges.IncludeEmptyCode[edge], 0);
    EXPECT_TRUE(edges.EdgeMessage[edge].empty());
  }

  const EntryLookControls entryLook;
  EXPECT_TRUE(entryLook.EntryMessage.empty());
  EXPECT_TRUE(entryLook.LookMessage.empty());
  EXPECT_EQ(entryLook.LookWordGroup, 20);

  const FirstRoomControls firstRoom;
  EXPECT_EQ(firstRoom, (FirstRoomControls{kNone, kNone, 1, 1}));
}

TEST(LogicDescription, TextsKeepAtMost255Characters) {
  LogicDescription logic;
  logic.LogicTitle = std::string(255, 't');
  EXPECT_EQ(logic.LogicTitle.size(), 255u);
  logic.LogicTitle = std::string(300, 'u');
  EXPECT_EQ(logic.LogicTitle.str(), std::string(255, 'u'));
  logic.LogicTitle = std::string_view("ab\0cd", 5);  // a NUL ends a text, as in the fixed arrays
  EXPECT_EQ(logic.LogicTitle.str(), "ab");
}

TEST(LogicDescription, CopyFromCopiesEveryField) {
  EntryLookControls source;
  source.EntryMessage = "in";
  source.LookMessage = "look";
  source.LookWordGroup = 77;
  EntryLookControls copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy, source);

  EdgeControls edges;
  edges.GotoRoom = {1, 2, 3, 4};
  edges.EdgeMessage[kBottomEdge] = "south";
  EdgeControls edgeCopy;
  edgeCopy.CopyFrom(edges);
  EXPECT_EQ(edgeCopy, edges);
}

TEST(WorkingCopy, OnlyOkCopiesTheEditBack) {
  FirstRoomControls record;
  FirstRoomControls working;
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
