// The Ego Position Control dialog: what it starts with in each mode, when OK can be pressed, how
// the room field and "I&gnore ego's previous room" exclude each other, and the checks on OK.
#include "dialogs/ego_position_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "ego_main_window.h"
#include "model/range_messages.h"
#include "model/working_copy.h"

namespace quillet::testing {
namespace {

using namespace resources;

class EgoPositionDialogTest : public EgoMainWindowTest {
 protected:
  int Run(EgoPositionDialogMode mode, EgoPositionItem& item) {
    return dialog_.RunEgoPositionDialog(ui_, main_, mode, item);
  }

  EgoPositionDialog dialog_;
};

TEST_F(EgoPositionDialogTest, AddStartsEmptyWithOkDisabledCentredOverTheMainWindow) {
  // Partly off the screen: the dialog follows the main window all the same.
  main_.SetFrame({-200, 40, 500, 400});
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Caption(), "Add Ego Position Control");
    const platform::Size size = ScriptedDialog::PixelSize(DialogTemplateById(kEgoPositionDialog));
    EXPECT_EQ(dialog.Frame(),
              (platform::Rect{-200 + 250 - size.Width / 2, 40 + 200 - size.Height / 2, size.Width,
                              size.Height}));
    for (const int field : {kIdComingFromRoom, kIdEgoPosX, kIdEgoPosY}) {
      EXPECT_EQ(dialog.Text(field), "");
      EXPECT_EQ(dialog.TextLimit(field), 3u);
      EXPECT_TRUE(dialog.IsEnabled(field));
    }
    EXPECT_FALSE(dialog.Checked(kIdIgnorePreviousRoom));
    EXPECT_TRUE(dialog.IsEnabled(kIdIgnorePreviousRoom));
    EXPECT_FALSE(dialog.IsEnabled(kIdOk));
    EXPECT_FALSE(dialog.PressEnter());
    EXPECT_FALSE(dialog.Type(kIdEgoPosX, "1234"));  // the fourth digit is refused
    EXPECT_EQ(dialog.Text(kIdEgoPosX), "123");
    dialog.PressEscape();
  });
  EgoPositionItem item{1, 2, 3};
  EXPECT_EQ(Run(EgoPositionDialogMode::Add, item), kDialogCancel);
  EXPECT_EQ(item, (EgoPositionItem{1, 2, 3}));
  EXPECT_EQ(ui_.Opened(kEgoPositionDialog).Owner(), &main_);
}

TEST_F(EgoPositionDialogTest, OkWaitsForBothCoordinatesAndARoomOrTheAnyOtherRoomTick) {
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    dialog.Type(kIdEgoPosX, "10");
    EXPECT_FALSE(dialog.IsEnabled(kIdOk));
    dialog.Type(kIdEgoPosY, "20");
    EXPECT_FALSE(dialog.IsEnabled(kIdOk)) << "no room and no tick";
    dialog.Type(kIdComingFromRoom, "5");
    EXPECT_TRUE(dialog.IsEnabled(kIdOk));
    dialog.Clear(kIdEgoPosY);
    EXPECT_FALSE(dialog.IsEnabled(kIdOk));
    dialog.Type(kIdEgoPosY, "2");
    EXPECT_TRUE(dialog.IsEnabled(kIdOk));
    dialog.Clear(kIdComingFromRoom);
    EXPECT_FALSE(dialog.IsEnabled(kIdOk));
    dialog.Click(kIdIgnorePreviousRoom);
    EXPECT_TRUE(dialog.IsEnabled(kIdOk));
    dialog.Clear(kIdEgoPosX);
    EXPECT_FALSE(dialog.IsEnabled(kIdOk));
    dialog.Type(kIdEgoPosX, "1");
    dialog.Click(kIdIgnorePreviousRoom);
    EXPECT_FALSE(dialog.IsEnabled(kIdOk)) << "untick with the room field empty";
    dialog.Click(kIdIgnorePreviousRoom);
    EXPECT_TRUE(dialog.PressEnter());
  });
  EgoPositionItem item;
  EXPECT_EQ(Run(EgoPositionDialogMode::Add, item), kDialogOk);
  EXPECT_EQ(item, (EgoPositionItem{-1, 1, 2}));
}

TEST_F(EgoPositionDialogTest, ARoomTypedAndTheAnyOtherRoomTickExcludeEachOther) {
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    dialog.Type(kIdComingFromRoom, "4");
    EXPECT_FALSE(dialog.IsEnabled(kIdIgnorePreviousRoom));
    EXPECT_FALSE(dialog.Click(kIdIgnorePreviousRoom));
    dialog.Append(kIdComingFromRoom, "2");
    EXPECT_FALSE(dialog.IsEnabled(kIdIgnorePreviousRoom));
    dialog.Clear(kIdComingFromRoom);
    EXPECT_TRUE(dialog.IsEnabled(kIdIgnorePreviousRoom));

    dialog.Click(kIdIgnorePreviousRoom);
    EXPECT_FALSE(dialog.IsEnabled(kIdComingFromRoom));
    EXPECT_FALSE(dialog.Type(kIdComingFromRoom, "7"));
    dialog.Click(kIdIgnorePreviousRoom);
    EXPECT_TRUE(dialog.IsEnabled(kIdComingFromRoom));
    dialog.PressEscape();
  });
  EgoPositionItem item;
  Run(EgoPositionDialogMode::Add, item);
}

TEST_F(EgoPositionDialogTest, EditStartsFromTheRuleWithOkEnabled) {
  // A coming-from rule keeps its room typable and its box off; the any-other-room rule has the
  // box ticked and no room to type. The y typed over the shown one is what OK stores.
  struct EditCase {
    const char* Rule;
    EgoPositionItem Item;
    const char* RoomText;
    bool AnyOther;
    const char* NewY;
    EgoPositionItem Stored;
  };
  const EditCase cases[] = {
      {"from room 12", {12, 0, 255}, "12", false, "255", {12, 0, 255}},
      {"from any other room", {-1, 7, 8}, "", true, "9", {-1, 7, 9}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.Rule);
    ui_.OnDialog(kEgoPositionDialog, [&c](ScriptedDialog& dialog) {
      EXPECT_EQ(dialog.Caption(), "Edit Ego Position Control");
      EXPECT_EQ(dialog.Text(kIdComingFromRoom), c.RoomText);
      EXPECT_EQ(dialog.IsEnabled(kIdComingFromRoom), !c.AnyOther);
      EXPECT_EQ(dialog.Checked(kIdIgnorePreviousRoom), c.AnyOther);
      EXPECT_EQ(dialog.IsEnabled(kIdIgnorePreviousRoom), c.AnyOther);
      EXPECT_EQ(dialog.Text(kIdEgoPosX), std::to_string(c.Item.PosX));
      EXPECT_EQ(dialog.Text(kIdEgoPosY), std::to_string(c.Item.PosY));
      EXPECT_TRUE(dialog.IsEnabled(kIdOk));
      dialog.Type(kIdEgoPosY, c.NewY);
      EXPECT_TRUE(dialog.PressEnter());
    });
    EgoPositionItem item = c.Item;
    EXPECT_EQ(Run(EgoPositionDialogMode::Edit, item), kDialogOk);
    EXPECT_EQ(item, c.Stored);
  }
}

TEST_F(EgoPositionDialogTest, CancellingAnEditLeavesTheRuleAsItWas) {
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    dialog.Type(kIdComingFromRoom, "99");
    dialog.Type(kIdEgoPosX, "99");
    dialog.CloseBox();
  });
  EgoPositionItem item{3, 4, 5};
  EXPECT_EQ(Run(EgoPositionDialogMode::Edit, item), kDialogCancel);
  EXPECT_EQ(item, (EgoPositionItem{3, 4, 5}));
}

TEST_F(EgoPositionDialogTest, AValueOutOfRangeIsRefusedWithTheFocusInItsField) {
  struct Case {
    std::string_view Room, X, Y;
    std::string_view Message;
    int Field;
  };
  const Case cases[] = {
      {"256", "10", "20", kFromRoomRangeMessage, kIdComingFromRoom},
      {"5", "300", "20", kEgoPosXRangeMessage, kIdEgoPosX},
      {"5", "10", "999", kEgoPosYRangeMessage, kIdEgoPosY},
      // The fields are checked in order; the first at fault is the one reported.
      {"300", "300", "300", kFromRoomRangeMessage, kIdComingFromRoom},
      {"5", "256", "256", kEgoPosXRangeMessage, kIdEgoPosX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Message);
    ui_.OnDialog(kEgoPositionDialog, [&c](ScriptedDialog& dialog) {
      dialog.Type(kIdComingFromRoom, c.Room);
      dialog.Type(kIdEgoPosX, c.X);
      dialog.Type(kIdEgoPosY, c.Y);
      dialog.Focus(kIdOk);
      EXPECT_TRUE(dialog.PressEnter());
      EXPECT_FALSE(dialog.Ended());
      EXPECT_EQ(dialog.Focused(), c.Field);
      EXPECT_TRUE(dialog.TextSelected(c.Field));
      // Put right, the rule is taken.
      dialog.Type(kIdComingFromRoom, "255");
      dialog.Type(kIdEgoPosX, "0");
      dialog.Type(kIdEgoPosY, "255");
      EXPECT_TRUE(dialog.PressEnter());
    });
    ui_.ExpectMessage(c.Message);
    const std::size_t boxesBefore = ui_.Messages().size();
    EgoPositionItem item;
    EXPECT_EQ(Run(EgoPositionDialogMode::Add, item), kDialogOk);
    ASSERT_EQ(ui_.Messages().size(), boxesBefore + 1);
    const ScriptedMessage& box = ui_.Messages().back();
    EXPECT_EQ(box.OwnerId, kEgoPositionDialog);
    EXPECT_EQ(box.Caption, "Error");
    EXPECT_EQ(box.Buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(box.Icon, platform::MessageIcon::None);
    EXPECT_EQ(item, (EgoPositionItem{255, 0, 255}));
  }
}

}  // namespace
}  // namespace quillet::testing
