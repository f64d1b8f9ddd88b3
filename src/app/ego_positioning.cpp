#include "app/ego_positioning.h"

#include "model/limits.h"
#include "model/working_copy.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::Notification;
using platform::Window;
using resources::kIdEgoPositionList;

constexpr std::string_view kReplaceAnyOtherRoomQuestion =
    "An absolute positioning item already exists for this logic and there can\n"
    "only be one per logic. Do you want to discard the old one and replace\n"
    "it with the new one?";
constexpr std::string_view kSelectBeforeEditMessage = "Please select an item before clicking Edit.";
constexpr std::string_view kSelectBeforeDeleteMessage =
    "Please select an item before clicking Delete.";
constexpr std::string_view kDeleteAllQuestion =
    "This command will delete ALL the ego positioning information that you have entered. Are "
    "you sure?";
constexpr std::string_view kQuestionCaption = "Question";
constexpr std::string_view kSelectAnItemCaption = "Select An Item";
constexpr std::string_view kConfirmDeleteCaption = "Confirm Delete";

// Appended piece by piece: GCC 12 takes a literal put in front of a fresh string for an
// overlapping copy once it inlines the concatenation (-Wrestrict).
std::string Position(const EgoPositionItem& item) {
  std::string position(1, '(');
  position.append(std::to_string(item.PosX)).append(", ").append(std::to_string(item.PosY));
  position.push_back(')');
  return position;
}

}  // namespace

std::string EgoPositionCommands::RoomRuleLine(const EgoPositionItem& item) {
  return "Coming from room " + std::to_string(item.FromRoom) + ", position ego at " +
         Position(item);
}

std::string EgoPositionCommands::AnyOtherRoomLine(const EgoPositionItem& item) {
  return "Coming from any other room, position ego at " + Position(item);
}

void EgoPositionCommands::SetListButtonEnabled(Window& mainWindow, int button, bool enable) {
  if (mainWindow.Focused() == button) {
    mainWindow.Focus(resources::kIdGenerate);
  }
  mainWindow.Enable(button, enable);
}

void EgoPositionCommands::OnAdd(Window& mainWindow) {
  EgoPositionItem item;
  if (dialog_.RunEgoPositionDialog(ui_, mainWindow, EgoPositionDialogMode::Add, item) !=
      kDialogOk) {
    return;
  }
  if (item.FromRoom == kNone) {
    if (!MakeWayForNewAnyOtherRoomRule(mainWindow)) {
      return;
    }
    list_.SetAnyOther(item);
    mainWindow.ListInsert(kIdEgoPositionList, list_.GetCount(), AnyOtherRoomLine(item));
  } else {
    list_.Add(item);
    // After the other room lines, before the any-other-room line.
    mainWindow.ListInsert(kIdEgoPositionList, list_.GetCount() - 1, RoomRuleLine(item));
  }
  SetListButtonEnabled(mainWindow, resources::kIdDeleteAllEgoPositions, true);
}

void EgoPositionCommands::OnEdit(Window& mainWindow) {
  const int line = mainWindow.ListSelection(kIdEgoPositionList);
  if (line < 0) {
    ui_.ShowMessage(&mainWindow, kSelectBeforeEditMessage, kSelectAnItemCaption);
    return;
  }
  if (IsAnyOtherRoomLine(line)) {
    EditAnyOtherRoomRule(mainWindow, line);
  } else {
    EditRoomRule(mainWindow, line);
  }
}

void EgoPositionCommands::OnDelete(Window& mainWindow) {
  const int line = mainWindow.ListSelection(kIdEgoPositionList);
  if (line < 0) {
    ui_.ShowMessage(&mainWindow, kSelectBeforeDeleteMessage, kSelectAnItemCaption);
    return;
  }
  if (IsAnyOtherRoomLine(line)) {
    const EgoPositionItem rule = *list_.GetAnyOther();
    if (!ConfirmDelete(mainWindow,
                       "Coming from any other room\nPosition ego at " + Position(rule))) {
      return;
    }
    mainWindow.ListDelete(kIdEgoPositionList, line);
    list_.SetAnyOther(std::nullopt);
  } else {
    const EgoPositionItem rule = list_.GetAt(line);
    if (!ConfirmDelete(mainWindow, "Coming from room " + std::to_string(rule.FromRoom) +
                                       "\nPosition ego at " + Position(rule))) {
      return;
    }
    mainWindow.ListDelete(kIdEgoPositionList, line);
    list_.RemoveAt(line, 1);
  }
  // Deleting the selected line took the selection with it. While lines remain, the buttons stay
  // as they are (Edit and Delete then ask for a selection).
  if (list_.GetCount() == 0 && !list_.GetAnyOther()) {
    DisableListButtons(mainWindow);
  }
}

void EgoPositionCommands::OnDeleteAll(Window& mainWindow) {
  if (ui_.ShowMessage(&mainWindow, kDeleteAllQuestion, kConfirmDeleteCaption, MessageButtons::YesNo,
                      MessageIcon::Warning) != platform::kAnswerYes) {
    return;
  }
  mainWindow.ListReset(kIdEgoPositionList);
  list_.RemoveAll();
  list_.SetAnyOther(std::nullopt);
  DisableListButtons(mainWindow);
}

void EgoPositionCommands::OnListNotification(Window& mainWindow, Notification notification) {
  if (notification == Notification::SelectionChanged) {
    SetEditAndDeleteButtons(mainWindow, mainWindow.ListSelection(kIdEgoPositionList) >= 0);
  } else if (notification == Notification::DoubleClicked) {
    OnEdit(mainWindow);
  }
}

// The any-other-room rule's line comes right after the room lines.
bool EgoPositionCommands::IsAnyOtherRoomLine(int line) const {
  return list_.GetAnyOther().has_value() && line == list_.GetCount();
}

void EgoPositionCommands::EditAnyOtherRoomRule(Window& mainWindow, int line) {
  EgoPositionItem rule = *list_.GetAnyOther();
  if (dialog_.RunEgoPositionDialog(ui_, mainWindow, EgoPositionDialogMode::Edit, rule) !=
      kDialogOk) {
    return;
  }
  if (rule.FromRoom == kNone) {
    list_.SetAnyOther(rule);
    ReplaceLine(mainWindow, line, AnyOtherRoomLine(rule));
    return;
  }
  // Now a room rule: it is appended to the room rules, which puts it at the same line.
  list_.SetAnyOther(std::nullopt);
  list_.Add(rule);
  ReplaceLine(mainWindow, line, RoomRuleLine(rule));
}

void EgoPositionCommands::EditRoomRule(Window& mainWindow, int line) {
  EgoPositionItem rule = list_.GetAt(line);
  if (dialog_.RunEgoPositionDialog(ui_, mainWindow, EgoPositionDialogMode::Edit, rule) !=
      kDialogOk) {
    return;
  }
  if (rule.FromRoom != kNone) {
    list_.SetAt(rule, line);
    ReplaceLine(mainWindow, line, RoomRuleLine(rule));
    return;
  }
  // Now the any-other-room rule: it leaves the room rules and its line moves to the end.
  if (!MakeWayForNewAnyOtherRoomRule(mainWindow)) {
    return;
  }
  list_.RemoveAt(line, 1);
  list_.SetAnyOther(rule);
  mainWindow.ListDelete(kIdEgoPositionList, line);
  const int newLine =
      mainWindow.ListInsert(kIdEgoPositionList, list_.GetCount(), AnyOtherRoomLine(rule));
  mainWindow.ListSelect(kIdEgoPositionList, newLine);
}

// There is only one any-other-room rule: an existing one goes, with its line, if the user agrees.
bool EgoPositionCommands::MakeWayForNewAnyOtherRoomRule(Window& mainWindow) {
  if (!list_.GetAnyOther()) {
    return true;
  }
  if (ui_.ShowMessage(&mainWindow, kReplaceAnyOtherRoomQuestion, kQuestionCaption,
                      MessageButtons::YesNo) != platform::kAnswerYes) {
    return false;
  }
  mainWindow.ListDelete(kIdEgoPositionList, list_.GetCount());
  return true;
}

bool EgoPositionCommands::ConfirmDelete(Window& mainWindow, const std::string& text) {
  return ui_.ShowMessage(&mainWindow, "Are you sure you want to delete this item:\n" + text,
                         kConfirmDeleteCaption, MessageButtons::YesNo,
                         MessageIcon::Warning) == platform::kAnswerYes;
}

void EgoPositionCommands::ReplaceLine(Window& mainWindow, int line, const std::string& text) {
  mainWindow.ListDelete(kIdEgoPositionList, line);
  mainWindow.ListInsert(kIdEgoPositionList, line, text);
  mainWindow.ListSelect(kIdEgoPositionList, line);
}

void EgoPositionCommands::SetEditAndDeleteButtons(Window& mainWindow, bool enable) {
  SetListButtonEnabled(mainWindow, resources::kIdEditEgoPosition, enable);
  SetListButtonEnabled(mainWindow, resources::kIdDeleteEgoPosition, enable);
}

void EgoPositionCommands::DisableListButtons(Window& mainWindow) {
  SetEditAndDeleteButtons(mainWindow, false);
  SetListButtonEnabled(mainWindow, resources::kIdDeleteAllEgoPositions, false);
}

}  // namespace quillet
