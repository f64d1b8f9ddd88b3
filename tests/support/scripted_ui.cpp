#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace quillet::testing {

using platform::MessageAnswer;
using platform::MessageButtons;

namespace {

const char* ButtonsName(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return "OK";
    case MessageButtons::OkCancel:
      return "OK/Cancel";
    case MessageButtons::YesNo:
      return "Yes/No";
    case MessageButtons::YesNoCancel:
      return "Yes/No/Cancel";
  }
  return "?";
}

const char* AnswerName(MessageAnswer answer) {
  switch (answer) {
    case platform::kAnswerOk:
      return "OK";
    case platform::kAnswerCancel:
      return "Cancel";
    case platform::kAnswerYes:
      return "Yes";
    case platform::kAnswerNo:
      return "No";
  }
  return "?";
}

bool Offers(MessageButtons buttons, MessageAnswer answer) {
  switch (buttons) {
    case MessageButtons::Ok:
      return answer == platform::kAnswerOk;
    case MessageButtons::OkCancel:
      return answer == platform::kAnswerOk || answer == platform::kAnswerCancel;
    case MessageButtons::YesNo:
      return answer == platform::kAnswerYes || answer == platform::kAnswerNo;
    case MessageButtons::YesNoCancel:
      return answer == platform::kAnswerYes || answer == platform::kAnswerNo ||
             answer == platform::kAnswerCancel;
  }
  return false;
}

// What a box nobody expected is answered with: the most cautious of its buttons.
MessageAnswer CautiousAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return platform::kAnswerOk;
    case MessageButtons::YesNo:
      return platform::kAnswerNo;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
      return platform::kAnswerCancel;
  }
  return platform::kAnswerCancel;
}

}  // namespace

ScriptedUi::~ScriptedUi() {
  const std::string unused = Unused();
  if (!unused.empty()) {
    ADD_FAILURE() << "the test prepared for what never happened:\n" << unused;
  }
}

void ScriptedUi::OnDialog(int dialog, DialogScript script) {
  dialogScripts_[dialog].push_back(std::move(script));
}

void ScriptedUi::OnPropertySheet(SheetScript script) {
  sheetScripts_.push_back(std::move(script));
}

void ScriptedUi::ExpectMessage(std::string_view text, MessageAnswer answer) {
  expectedMessages_.push_back({std::string(text), answer});
}

void ScriptedUi::AnswerFolderBrowser(std::optional<std::string> folder) {
  folderAnswers_.push_back(std::move(folder));
}

void ScriptedUi::AnswerFileChooser(std::optional<std::string> path) {
  fileAnswers_.push_back(std::move(path));
}

ScriptedDialog& ScriptedUi::NewDialog(const platform::DialogTemplate& dialog,
                                      platform::DialogBehaviour& behaviour,
                                      platform::Window* owner) {
  dialogs_.push_back(std::make_unique<ScriptedDialog>(
      *this, dialog, &behaviour, owner == nullptr ? nullptr : &owner->TopLevel(), nullptr));
  return *dialogs_.back();
}

ScriptedDialog& ScriptedUi::Open(const platform::DialogTemplate& dialog,
                                 platform::DialogBehaviour& behaviour, platform::Window* owner) {
  ScriptedDialog& window = NewDialog(dialog, behaviour, owner);
  window.Start();
  return window;
}

ScriptedSheet& ScriptedUi::OpenPropertySheet(std::string_view caption,
                                             std::span<const platform::PropertyPage> pages,
                                             platform::Window* owner) {
  sheets_.push_back(std::make_unique<ScriptedSheet>(*this, caption, pages, owner));
  ScriptedSheet& sheet = *sheets_.back();
  sheet.Start();
  return sheet;
}

int ScriptedUi::RunModal(const platform::DialogTemplate& dialog,
                         platform::DialogBehaviour& behaviour, platform::Window* owner) {
  auto scripts = dialogScripts_.find(dialog.Id);
  if (scripts == dialogScripts_.end() || scripts->second.empty()) {
    ADD_FAILURE() << "dialog " << dialog.Id << " (\"" << dialog.Caption
                  << "\") opened, but no script answers it";
    RecordOutcome(dialog.Id, dialog.Caption, platform::kCancelCommand);
    return platform::kCancelCommand;
  }
  const DialogScript script = std::move(scripts->second.front());
  scripts->second.pop_front();

  ScriptedDialog& window = NewDialog(dialog, behaviour, owner);
  window.Start();
  if (!window.Ended()) {
    script(window);
  }
  if (!window.Ended()) {
    ADD_FAILURE() << "dialog " << dialog.Id << " (\"" << window.Caption()
                  << "\") is still open after its script; it is closed with Cancel";
    window.ForceEnd(platform::kCancelCommand);
  }
  window.Close();
  return window.Result();
}

int ScriptedUi::RunPropertySheet(std::string_view caption,
                                 std::span<const platform::PropertyPage> pages,
                                 platform::Window* owner) {
  if (sheetScripts_.empty()) {
    ADD_FAILURE() << "the property sheet \"" << caption << "\" opened, but no script answers it";
    RecordOutcome(0, caption, platform::kCancelCommand);
    return platform::kCancelCommand;
  }
  const SheetScript script = std::move(sheetScripts_.front());
  sheetScripts_.pop_front();

  sheets_.push_back(std::make_unique<ScriptedSheet>(*this, caption, pages, owner));
  ScriptedSheet& sheet = *sheets_.back();
  sheet.Start();
  if (!sheet.Ended()) {
    script(sheet);
  }
  if (!sheet.Ended()) {
    ADD_FAILURE() << "the property sheet \"" << caption
                  << "\" is still open after its script; it is closed with Cancel";
    sheet.ForceEnd(platform::kCancelCommand);
  }
  sheet.Close();
  return sheet.Result();
}

MessageAnswer ScriptedUi::ShowMessage(platform::Window* owner, std::string_view text,
                                      std::string_view caption, MessageButtons buttons,
                                      platform::MessageIcon icon) {
  MessageAnswer answer = CautiousAnswer(buttons);
  if (expectedMessages_.empty()) {
    ADD_FAILURE() << "unexpected message box (caption \"" << caption << "\", "
                  << ButtonsName(buttons) << "): \"" << text << "\"; answered "
                  << AnswerName(answer);
  } else {
    const ExpectedMessage expected = std::move(expectedMessages_.front());
    expectedMessages_.pop_front();
    if (expected.Text != text) {
      ADD_FAILURE() << "expected the message box \"" << expected.Text << "\", but \"" << text
                    << "\" (caption \"" << caption << "\") appeared";
    }
    if (!Offers(buttons, expected.Answer)) {
      ADD_FAILURE() << "the message box \"" << text << "\" has " << ButtonsName(buttons)
                    << ", so it cannot be answered " << AnswerName(expected.Answer);
    } else {
      answer = expected.Answer;
    }
  }
  messages_.push_back({ScriptedWindowId(owner), owner, std::string(text), std::string(caption),
                       buttons, icon, answer});
  return answer;
}

std::optional<std::string> ScriptedUi::BrowseForFolder(platform::Window* owner,
                                                       std::string_view title,
                                                       std::string_view startFolder) {
  browses_.push_back({ScriptedWindowId(owner), std::string(title), std::string(startFolder)});
  if (folderAnswers_.empty()) {
    ADD_FAILURE() << "the folder browser \"" << title << "\" opened, but no answer was given";
    return std::nullopt;
  }
  std::optional<std::string> folder = std::move(folderAnswers_.front());
  folderAnswers_.pop_front();
  return folder;
}

std::optional<std::string> ScriptedUi::ChooseFile(platform::Window* owner,
                                                  platform::FileChoice choice,
                                                  std::string_view title,
                                                  const platform::FileKind& kind,
                                                  std::string_view startPath) {
  fileChoosings_.push_back({ScriptedWindowId(owner), choice, std::string(title),
                            std::string(kind.Pattern), std::string(startPath)});
  if (fileAnswers_.empty()) {
    ADD_FAILURE() << "the file chooser \"" << title << "\" opened, but no answer was given";
    return std::nullopt;
  }
  std::optional<std::string> path = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  return path;
}

namespace {

ScriptedDialog* MenuOwner(platform::Window& window) {
  auto* scripted = dynamic_cast<ScriptedDialog*>(&window);
  if (scripted == nullptr) {
    ADD_FAILURE() << "a system menu entry for a window that is not a scripted one";
  }
  return scripted;
}

}  // namespace

void ScriptedUi::AppendSystemMenuEntry(platform::Window& window, int command, std::string_view text,
                                       std::optional<platform::Shortcut> shortcut) {
  if (ScriptedDialog* scripted = MenuOwner(window)) {
    scripted->AppendSystemMenuEntry(command, text, shortcut);
  }
}

void ScriptedUi::AppendSystemMenuSeparator(platform::Window& window) {
  if (ScriptedDialog* scripted = MenuOwner(window)) {
    scripted->AppendSystemMenuSeparator();
  }
}

bool ScriptedUi::OpenInViewer(const std::string& path) {
  if (viewerMissing_) {
    return false;
  }
  viewedFiles_.push_back(path);
  return true;
}

void ScriptedUi::SetClassIcon(platform::Window& /*window*/, int icon) {
  classIcon_ = icon;
}

ScriptedDialog* ScriptedUi::LastDialog(int dialog) const {
  const auto found = std::find_if(opened_.rbegin(), opened_.rend(),
                                  [&](const ScriptedDialog* d) { return d->Id() == dialog; });
  return found == opened_.rend() ? nullptr : *found;
}

ScriptedDialog& ScriptedUi::Opened(int dialog) const {
  ScriptedDialog* last = LastDialog(dialog);
  if (last == nullptr) {
    throw std::logic_error("dialog " + std::to_string(dialog) + " never opened");
  }
  return *last;
}

int ScriptedUi::OpenCount(int dialog) const {
  return static_cast<int>(std::count_if(
      opened_.begin(), opened_.end(), [&](const ScriptedDialog* d) { return d->Id() == dialog; }));
}

std::string ScriptedUi::Unused() const {
  std::ostringstream unused;
  for (const auto& [dialog, scripts] : dialogScripts_) {
    if (!scripts.empty()) {
      unused << scripts.size() << " script(s) for dialog " << dialog << ", which did not open\n";
    }
  }
  if (!sheetScripts_.empty()) {
    unused << sheetScripts_.size() << " script(s) for a property sheet, which did not open\n";
  }
  for (const ExpectedMessage& message : expectedMessages_) {
    unused << "the message box \"" << message.Text << "\", which did not appear\n";
  }
  for (const std::optional<std::string>& folder : folderAnswers_) {
    unused << "the folder browser answer \"" << folder.value_or("(Cancel)")
           << "\", which was not asked for\n";
  }
  for (const std::optional<std::string>& path : fileAnswers_) {
    unused << "the file chooser answer \"" << path.value_or("(Cancel)")
           << "\", which was not asked for\n";
  }
  return unused.str();
}

void ScriptedUi::RecordFocus(int dialog, int control) {
  focusMoves_.push_back({dialog, control});
}

void ScriptedUi::RecordOutcome(int dialog, std::string_view caption, int result) {
  outcomes_.push_back({dialog, std::string(caption), result});
}

}  // namespace quillet::testing
