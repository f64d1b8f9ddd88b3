#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/ego_positioning.h"
#include "resources/dialog_templates.h"
#include "scripted_ui.h"

namespace quillet::testing {

// The main window as far as ego positioning goes: the real main window's template, with Edit,
// Delete and Delete All disabled at start as the main window has them, and the list box and the
// four buttons handed to the commands. Exit ends it.
class EgoMainWindow : public platform::DialogBehaviour {
 public:
  explicit EgoMainWindow(EgoPositionCommands& commands) : commands_(commands) {}

  void OnInit(platform::Window& window) override {
    window.Enable(resources::kIdEditEgoPosition, false);
    window.Enable(resources::kIdDeleteEgoPosition, false);
    window.Enable(resources::kIdDeleteAllEgoPositions, false);
  }

  void OnCommand(platform::Window& window, int control,
                 platform::Notification notification) override {
    if (control == resources::kIdEgoPositionList) {
      commands_.OnListNotification(window, notification);
      return;
    }
    using Self = EgoMainWindow;
    static constexpr platform::CommandRoute<Self> kRoutes[] = {
        {resources::kIdAddEgoPosition, &Self::Add, platform::Notification::Clicked},
        {resources::kIdEditEgoPosition, &Self::Edit, platform::Notification::Clicked},
        {resources::kIdDeleteEgoPosition, &Self::Delete, platform::Notification::Clicked},
        {resources::kIdDeleteAllEgoPositions, &Self::DeleteAll, platform::Notification::Clicked},
        {resources::kIdExit, &Self::Exit, platform::Notification::Clicked},
    };
    platform::RouteCommand(*this, kRoutes, window, control, notification);
  }

 private:
  void Add(platform::Window& window) { commands_.OnAdd(window); }
  void Edit(platform::Window& window) { commands_.OnEdit(window); }
  void Delete(platform::Window& window) { commands_.OnDelete(window); }
  void DeleteAll(platform::Window& window) { commands_.OnDeleteAll(window); }
  void Exit(platform::Window& window) { window.End(platform::kCancelCommand); }

  EgoPositionCommands& commands_;
};

// What the user types into the Ego Position Control dialog: a previous room, or none to tick
// "I&gnore ego's previous room", and the two coordinates.
struct TypedRule {
  std::optional<std::string_view> Room;
  std::string_view X;
  std::string_view Y;
};

// Types the rule into a freshly opened Ego Position Control dialog and confirms it; the dialog
// must close.
inline void EnterRule(ScriptedDialog& dialog, const TypedRule& rule) {
  if (rule.Room) {
    if (dialog.Checked(resources::kIdIgnorePreviousRoom)) {
      dialog.Click(resources::kIdIgnorePreviousRoom);
    }
    dialog.Type(resources::kIdComingFromRoom, *rule.Room);
  } else {
    dialog.Clear(resources::kIdComingFromRoom);
    if (!dialog.Checked(resources::kIdIgnorePreviousRoom)) {
      dialog.Click(resources::kIdIgnorePreviousRoom);
    }
  }
  dialog.Type(resources::kIdEgoPosX, rule.X);
  dialog.Type(resources::kIdEgoPosY, rule.Y);
  EXPECT_TRUE(dialog.PressEnter());
  EXPECT_TRUE(dialog.Ended()) << "the Ego Position Control dialog stayed open";
}

// The main window open with an empty ego position list.
class EgoMainWindowTest : public ::testing::Test {
 protected:
  // The next opening of dialog 102 gets this rule, and OK.
  void NextDialogEnters(const TypedRule& rule) {
    ui_.OnDialog(resources::kEgoPositionDialog,
                 [rule](ScriptedDialog& dialog) { EnterRule(dialog, rule); });
  }
  void NextDialogCancels() {
    ui_.OnDialog(resources::kEgoPositionDialog,
                 [](ScriptedDialog& dialog) { dialog.PressEscape(); });
  }
  // Add, answered with the rule.
  void AddRule(const TypedRule& rule) {
    NextDialogEnters(rule);
    ASSERT_TRUE(main_.Click(resources::kIdAddEgoPosition));
  }
  // Chooses a line and presses Edit, answered with the rule.
  void EditLine(int line, const TypedRule& rule) {
    NextDialogEnters(rule);
    ASSERT_TRUE(main_.Choose(resources::kIdEgoPositionList, line));
    ASSERT_TRUE(main_.Click(resources::kIdEditEgoPosition));
  }
  std::vector<std::string> Lines() const { return main_.ListItems(resources::kIdEgoPositionList); }
  int Selection() const { return main_.ListSelection(resources::kIdEgoPositionList); }
  bool Enabled(int control) const { return main_.IsEnabled(control); }

  ScriptedUi ui_;
  EgoPositionList list_;
  EgoPositionCommands commands_{ui_, list_};
  EgoMainWindow behaviour_{commands_};
  ScriptedDialog& main_ =
      ui_.Open(resources::DialogTemplateById(resources::kMainDialog), behaviour_);
};

}  // namespace quillet::testing
