#pragma once

#include <gtest/gtest.h>

#include "idle_window.h"
#include "platform/dialog_behaviour.h"
#include "resources/dialog_templates.h"
#include "scripted_ui.h"

namespace quillet::testing {

// The main window as the room detail dialogs see it: an open window that owns them. It stands
// away from the screen's corner so that centring over it shows.
class RoomDialogTest : public ::testing::Test {
 protected:
  static constexpr platform::Rect kOwnerFrame{200, 100, 640, 480};

  RoomDialogTest() { owner_.SetFrame(kOwnerFrame); }

  // The dialog stands centred over the owner, its size that of its template.
  static void ExpectCentredOverOwner(const ScriptedDialog& dialog,
                                     const platform::DialogTemplate& layout) {
    const platform::Size size = ScriptedDialog::PixelSize(layout);
    EXPECT_EQ(dialog.Frame(),
              (platform::Rect{kOwnerFrame.X + kOwnerFrame.Width / 2 - size.Width / 2,
                              kOwnerFrame.Y + kOwnerFrame.Height / 2 - size.Height / 2, size.Width,
                              size.Height}));
  }

  // The last message box: its caption, the dialog that owns it and its buttons (OK only unless
  // said otherwise).
  void ExpectLastBox(std::string_view caption, int ownerDialog,
                     platform::MessageButtons buttons = platform::MessageButtons::Ok) const {
    ASSERT_FALSE(ui_.Messages().empty());
    const ScriptedMessage& box = ui_.Messages().back();
    EXPECT_EQ(box.Caption, caption);
    EXPECT_EQ(box.OwnerId, ownerDialog);
    EXPECT_EQ(box.Buttons, buttons);
  }

  ScriptedUi ui_;
  IdleWindow idle_;
  ScriptedDialog& owner_ = ui_.Open(resources::DialogTemplateById(resources::kMainDialog), idle_);
};

}  // namespace quillet::testing
