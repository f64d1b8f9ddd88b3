#include "dialogs/first_room_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/range_messages.h"
#include "model/working_copy.h"
#include "room_dialog_fixture.h"

namespace quillet {
namespace {

using namespace resources;
using testing::ScriptedDialog;

class FirstRoomDialogTest : public testing::RoomDialogTest {
 protected:
  FirstRoomDialogTest() {
    record_.StartX = 40;
    record_.StartY = 120;
    before_ = record_;
  }

  int Run(std::function<void(ScriptedDialog&)> script) {
    ui_.OnDialog(kFirstRoomDialog, std::move(script));
    return EditFirstRoomControls(ui_, owner_, record_);
  }

  // Types both positions and presses OK.
  int RunWithPositions(std::string_view x, std::string_view y,
                       std::function<void(ScriptedDialog&)> afterOk = {}) {
    return Run([&](ScriptedDialog& dialog) {
      dialog.Type(kIdStartX, x);
      dialog.Type(kIdStartY, y);
      dialog.Focus(kIdOk);
      dialog.PressEnter();
      if (afterOk) {
        afterOk(dialog);
      }
    });
  }

  // The dialog stayed open with the focus in the field, a wrong value there selected so that
  // typing replaces it; the user then cancels.
  static std::function<void(ScriptedDialog&)> StaysOpenWithFocusIn(int field) {
    return [field](ScriptedDialog& dialog) {
      EXPECT_FALSE(dialog.Ended());
      EXPECT_EQ(dialog.Focused(), field);
      EXPECT_EQ(dialog.TextSelected(field), !dialog.Text(field).empty());
      dialog.PressEscape();
    };
  }

  FirstRoomControls record_;
  FirstRoomControls before_;
};

TEST_F(FirstRoomDialogTest, OpensCentredOverItsOwnerWithTheRecordInItsControls) {
  record_.AcceptInput = 0;
  Run([](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Caption(), "First Room Controls");
    EXPECT_EQ(dialog.Text(kIdStartX), "40");
    EXPECT_EQ(dialog.Text(kIdStartY), "120");
    EXPECT_EQ(dialog.TextLimit(kIdStartX), 3u);
    EXPECT_EQ(dialog.TextLimit(kIdStartY), 3u);
    EXPECT_TRUE(dialog.Checked(kIdStatusLineOn));
    EXPECT_FALSE(dialog.Checked(kIdAcceptInput));
    dialog.PressEscape();
  });
  ExpectCentredOverOwner(ui_.Opened(kFirstRoomDialog), DialogTemplateById(kFirstRoomDialog));
}

TEST_F(FirstRoomDialogTest, NoPositionShowsEmptyFields) {
  record_.StartX = kNone;
  record_.StartY = kNone;
  Run([](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Text(kIdStartX), "");
    EXPECT_EQ(dialog.Text(kIdStartY), "");
    dialog.PressEscape();
  });
}

TEST_F(FirstRoomDialogTest, PositionsWithinTheRangeOrBothEmptyAreStored) {
  struct Case {
    std::string_view X, Y;
    std::int32_t StartX, StartY;
  };
  for (const Case& c :
       {Case{"", "", kNone, kNone}, Case{"255", "0", 255, 0}, Case{"007", "12", 7, 12}}) {
    SCOPED_TRACE(::testing::Message() << "x \"" << c.X << "\" y \"" << c.Y << "\"");
    record_ = before_;
    EXPECT_EQ(RunWithPositions(c.X, c.Y), kDialogOk);
    EXPECT_EQ(record_.StartX, c.StartX);
    EXPECT_EQ(record_.StartY, c.StartY);
  }
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(FirstRoomDialogTest, AnXOutOfRangeIsRefusedWithoutLookingAtY) {
  ui_.ExpectMessage(kStartXRangeMessage);  // and not the y message, though y is out of range too
  EXPECT_EQ(RunWithPositions("256", "999", StaysOpenWithFocusIn(kIdStartX)), kDialogCancel);
  ExpectLastBox("Error", kFirstRoomDialog);
  EXPECT_EQ(record_, before_);
}

TEST_F(FirstRoomDialogTest, AYOutOfRangeIsRefused) {
  ui_.ExpectMessage(kStartYRangeMessage);
  EXPECT_EQ(RunWithPositions("10", "256", StaysOpenWithFocusIn(kIdStartY)), kDialogCancel);
  ExpectLastBox("Error", kFirstRoomDialog);
  EXPECT_EQ(record_, before_);
}

TEST_F(FirstRoomDialogTest, OneCoordinateWithoutTheOtherNeedsTheMissingOne) {
  struct Case {
    std::string_view X, Y;
    int MissingField;
  };
  for (const Case& c : {Case{"100", "", kIdStartY}, Case{"", "100", kIdStartX}}) {
    SCOPED_TRACE(::testing::Message() << "x \"" << c.X << "\" y \"" << c.Y << "\"");
    ui_.ExpectMessage(kStartBothNeededMessage);
    EXPECT_EQ(RunWithPositions(c.X, c.Y, StaysOpenWithFocusIn(c.MissingField)), kDialogCancel);
    ExpectLastBox("Data needed", kFirstRoomDialog);
    EXPECT_EQ(record_, before_);
  }
}

TEST_F(FirstRoomDialogTest, UntickingBothBoxesStoresZeroInBothFlags) {
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Click(kIdStatusLineOn);
              dialog.Click(kIdAcceptInput);
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_EQ(record_.StatusLineOn, 0);
  EXPECT_EQ(record_.AcceptInput, 0);
  EXPECT_EQ(record_.StartX, 40);
  EXPECT_EQ(record_.StartY, 120);
}

TEST_F(FirstRoomDialogTest, CancelLeavesTheRecordAsItWasAlsoAfterAnInterruptedOk) {
  ui_.ExpectMessage(kStartBothNeededMessage);
  // x is read into the working copy before y is found missing.
  EXPECT_EQ(RunWithPositions("200", "",
                             [](ScriptedDialog& dialog) {
                               dialog.Click(kIdStatusLineOn);
                               dialog.PressEscape();
                             }),
            kDialogCancel);
  EXPECT_EQ(record_, before_);
}

}  // namespace
}  // namespace quillet
