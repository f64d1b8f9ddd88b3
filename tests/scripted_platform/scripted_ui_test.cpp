// The scripted platform plays the user for modal dialogs, message boxes and the folder browser,
// records what happened, and fails the test instead of hanging when something was not foreseen.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "scripted_sample_dialog.h"
#include "scripted_ui.h"

namespace quillet::testing {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::Notification;
using namespace sample;

// A main window whose push button opens the buttons dialog and asks a question in it.
class Nesting {
 public:
  explicit Nesting(platform::Ui& ui) : ui_(ui) {
    main.React = [this](platform::Window& window, int control, Notification) {
      if (control == kPush) {
        InnerResult = ui_.RunModal(kButtonsTemplate, inner, &window);
      }
    };
    inner.React = [this](platform::Window& window, int control, Notification) {
      if (control == kPush) {
        Answer = ui_.ShowMessage(&window, "Really?", "Question", MessageButtons::YesNo,
                                 MessageIcon::Warning);
      }
    };
  }

  NotificationLog main;
  NotificationLog inner;
  int InnerResult = 0;
  platform::MessageAnswer Answer = platform::kAnswerCancel;

 private:
  platform::Ui& ui_;
};

TEST(ScriptedUiTest, ScriptsPlayTheUserInNestedDialogsAndEverythingIsRecorded) {
  ScriptedUi ui;
  Nesting nesting(ui);
  ui.OnDialog(kButtonsTemplate.Id, [](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Focused(), kPush);
    dialog.Click(kPush);
    dialog.PressEnter();  // the focused push button again: a second question
    dialog.Focus(kOk);
    dialog.PressEnter();
  });
  ui.ExpectMessage("Really?", platform::kAnswerNo);
  ui.ExpectMessage("Really?", platform::kAnswerYes);
  ui.OnDialog(kSampleDialog, [](ScriptedDialog& dialog) {
    dialog.Click(kPush);
    dialog.PressEscape();
  });

  EXPECT_EQ(ui.RunModal(kSampleTemplate, nesting.main, nullptr), kCancel);
  EXPECT_EQ(nesting.InnerResult, kOk);
  EXPECT_EQ(nesting.Answer, platform::kAnswerYes);

  ASSERT_EQ(ui.Messages().size(), 2u);
  const ScriptedMessage& box = ui.Messages()[0];
  EXPECT_EQ(box.OwnerId, kButtonsTemplate.Id);
  EXPECT_EQ(box.Caption, "Question");
  EXPECT_EQ(box.Buttons, MessageButtons::YesNo);
  EXPECT_EQ(box.Icon, MessageIcon::Warning);
  EXPECT_EQ(box.Answer, platform::kAnswerNo);

  ASSERT_EQ(ui.Outcomes().size(), 2u);
  EXPECT_EQ(ui.Outcomes()[0].Dialog, kButtonsTemplate.Id);
  EXPECT_EQ(ui.Outcomes()[0].Result, kOk);
  EXPECT_EQ(ui.Outcomes()[1].Dialog, kSampleDialog);
  EXPECT_EQ(ui.Outcomes()[1].Result, kCancel);

  EXPECT_EQ(ui.FocusMoves(), (std::vector<FocusMove>{{kSampleDialog, kName},
                                                     {kSampleDialog, kPush},
                                                     {kButtonsTemplate.Id, kPush},
                                                     {kButtonsTemplate.Id, kOk}}));

  // Closed dialogs stay inspectable, and know their owner.
  ScriptedDialog* inner = ui.LastDialog(kButtonsTemplate.Id);
  ASSERT_NE(inner, nullptr);
  EXPECT_TRUE(inner->Ended());
  EXPECT_EQ(inner->Owner(), ui.LastDialog(kSampleDialog));
  EXPECT_EQ(ui.OpenCount(kButtonsTemplate.Id), 1);
  EXPECT_EQ(ui.Unused(), "");
}

TEST(ScriptedUiTest, ScriptsForOneDialogAreUsedOnePerOpening) {
  ScriptedUi ui;
  NotificationLog log;
  ui.OnDialog(kButtonsTemplate.Id, [](ScriptedDialog& dialog) { dialog.Click(kOk); });
  ui.OnDialog(kButtonsTemplate.Id, [](ScriptedDialog& dialog) { dialog.PressEscape(); });
  EXPECT_EQ(ui.RunModal(kButtonsTemplate, log, nullptr), kOk);
  EXPECT_EQ(ui.RunModal(kButtonsTemplate, log, nullptr), kCancel);
  EXPECT_EQ(ui.OpenCount(kButtonsTemplate.Id), 2);
}

TEST(ScriptedUiTest, ADialogEndedDuringInitRunsNoScript) {
  ScriptedUi ui;
  NotificationLog log;
  log.Init = [](platform::Window& window) { window.End(7); };
  ui.OnDialog(kButtonsTemplate.Id, [](ScriptedDialog&) { ADD_FAILURE() << "script ran"; });
  EXPECT_EQ(ui.RunModal(kButtonsTemplate, log, nullptr), 7);
  EXPECT_EQ(ui.Opened(kButtonsTemplate.Id).Focused(), platform::kNoControl);
}

TEST(ScriptedUiTest, WhatNobodyForesawFailsInsteadOfHanging) {
  NotificationLog log;
  {
    ScriptedUi ui;
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = ui.RunModal(kButtonsTemplate, log, nullptr),
                            "dialog 901 (\"Buttons\") opened, but no script answers it");
    EXPECT_EQ(result, kCancel);
  }
  {
    ScriptedUi ui;
    ui.OnDialog(kButtonsTemplate.Id, [](ScriptedDialog& dialog) { dialog.Click(kPush); });
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = ui.RunModal(kButtonsTemplate, log, nullptr),
                            "is still open after its script");
    EXPECT_EQ(result, kCancel);
  }
  {
    ScriptedUi ui;
    platform::MessageAnswer answer = platform::kAnswerOk;
    EXPECT_NONFATAL_FAILURE(answer = ui.ShowMessage(nullptr, "Sure?", "Question",
                                                    MessageButtons::YesNoCancel, MessageIcon::None),
                            "unexpected message box (caption \"Question\", Yes/No/Cancel)");
    EXPECT_EQ(answer, platform::kAnswerCancel);
  }
  {
    ScriptedUi ui;
    ui.ExpectMessage("The logic number must be between 0 and 255.");
    EXPECT_NONFATAL_FAILURE(
        ui.ShowMessage(nullptr, "Something else", "Error", MessageButtons::Ok, MessageIcon::None),
        "expected the message box \"The logic number must be between 0 and "
        "255.\", but \"Something else\"");
  }
  {
    ScriptedUi ui;
    ui.ExpectMessage("Overwrite?");  // OK cannot answer a Yes/No box
    platform::MessageAnswer answer = platform::kAnswerOk;
    EXPECT_NONFATAL_FAILURE(answer = ui.ShowMessage(nullptr, "Overwrite?", "File Exists",
                                                    MessageButtons::YesNo, MessageIcon::None),
                            "has Yes/No, so it cannot be answered OK");
    EXPECT_EQ(answer, platform::kAnswerNo);
  }
  {
    ScriptedUi ui;
    EXPECT_NONFATAL_FAILURE(ui.BrowseForFolder(nullptr, "Choose your game's folder:", ""),
                            "the folder browser \"Choose your game's folder:\" opened");
  }
}

TEST(ScriptedUiTest, PreparationsNeverUsedFailWhenTheUiGoesAway) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedUi ui;
        ui.OnDialog(102, [](ScriptedDialog&) {});
        ui.ExpectMessage("Never shown");
        ui.AnswerFolderBrowser("/games/kq");
        ui.AnswerFileChooser(std::nullopt);
        ui.OnPropertySheet([](ScriptedSheet&) {});
      },
      "1 script(s) for dialog 102, which did not open\n"
      "1 script(s) for a property sheet, which did not open\n"
      "the message box \"Never shown\", which did not appear\n"
      "the folder browser answer \"/games/kq\", which was not asked for\n"
      "the file chooser answer \"(Cancel)\", which was not asked for\n");
}

TEST(ScriptedUiTest, FolderBrowserScreenSystemMenuAndIcon) {
  ScriptedUi ui;
  NotificationLog log;
  ScriptedDialog& main = ui.Open(kSampleTemplate, log);

  ui.AnswerFolderBrowser("/games/space quest");
  ui.AnswerFolderBrowser(std::nullopt);
  EXPECT_EQ(ui.BrowseForFolder(&main, "Choose your game's folder:", ""), "/games/space quest");
  EXPECT_EQ(ui.BrowseForFolder(&main, "Choose your game's folder:", ""), std::nullopt);
  ASSERT_EQ(ui.FolderBrowses().size(), 2u);
  EXPECT_EQ(ui.FolderBrowses()[0].OwnerId, kSampleDialog);
  EXPECT_EQ(ui.FolderBrowses()[0].Title, "Choose your game's folder:");

  EXPECT_EQ(ui.ScreenSize(), (platform::Size{1024, 768}));
  ui.SetScreenSize({640, 480});
  EXPECT_EQ(ui.ScreenSize(), (platform::Size{640, 480}));

  ui.AppendSystemMenuEntry(main, 1, "&About the Quillet", std::nullopt);
  ui.AppendSystemMenuSeparator(main);
  ui.AppendSystemMenuEntry(main, 0x20, "&Save Room", platform::Shortcut{'S'});
  ui.AppendSystemMenuEntry(main, 0x30, "Save Room &As...", platform::Shortcut{'S', true});
  ASSERT_EQ(main.SystemMenu().size(), 4u);
  EXPECT_EQ(main.SystemMenu()[0].Text, "&About the Quillet");
  EXPECT_TRUE(main.SystemMenu()[1].IsSeparator());
  EXPECT_TRUE(main.ChooseSystemMenuEntry(1));
  // Ctrl+S and Ctrl+Shift+S are different keys; a shortcut nobody has fails the test.
  EXPECT_TRUE(main.PressShortcut({'S', true}));
  EXPECT_TRUE(main.PressShortcut({'S'}));
  EXPECT_NONFATAL_FAILURE(main.PressShortcut({'Q'}), "has no shortcut Ctrl+Q");
  EXPECT_EQ(log.SystemCommands, (std::vector<int>{1, 0x30, 0x20}));

  ui.SetClassIcon(main, 120);
  EXPECT_EQ(ui.ClassIcon(), 120);
}

TEST(ScriptedUiTest, FileChooserAnswersInOrderAndRecordsWhatItOffered) {
  ScriptedUi ui;
  NotificationLog log;
  ScriptedDialog& main = ui.Open(kSampleTemplate, log);
  const platform::FileKind rooms{"Room files", "*.toml", "toml"};

  ui.AnswerFileChooser("/games/rooms/forest-path.toml");
  ui.AnswerFileChooser(std::nullopt);
  EXPECT_EQ(ui.ChooseFile(&main, platform::FileChoice::Open, "Open Room", rooms, ""),
            "/games/rooms/forest-path.toml");
  EXPECT_EQ(ui.ChooseFile(&main, platform::FileChoice::Save, "Save Room As", rooms,
                          "/games/rooms/forest-path.toml"),
            std::nullopt);
  ASSERT_EQ(ui.FileChoosings().size(), 2u);
  EXPECT_EQ(ui.FileChoosings()[0].OwnerId, kSampleDialog);
  EXPECT_EQ(ui.FileChoosings()[0].Choice, platform::FileChoice::Open);
  EXPECT_EQ(ui.FileChoosings()[1].Title, "Save Room As");
  EXPECT_EQ(ui.FileChoosings()[1].Pattern, "*.toml");
  EXPECT_EQ(ui.FileChoosings()[1].StartPath, "/games/rooms/forest-path.toml");

  EXPECT_NONFATAL_FAILURE(ui.ChooseFile(&main, platform::FileChoice::Open, "Open Room", rooms, ""),
                          "the file chooser \"Open Room\" opened, but no answer was given");
}

TEST(ScriptedUiTest, WindowsMoveWithoutChangingSize) {
  ScriptedUi ui;
  NotificationLog log;
  ScriptedDialog& main = ui.Open(kSampleTemplate, log);
  main.Move(-20, 35);
  EXPECT_EQ(main.Frame(), (platform::Rect{-20, 35, 390, 267}));
  EXPECT_EQ(main.Owner(), nullptr);
  EXPECT_EQ(&main.TopLevel(), &main);
}

}  // namespace
}  // namespace quillet::testing
