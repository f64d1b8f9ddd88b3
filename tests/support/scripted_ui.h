#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"
#include "scripted_dialog.h"
#include "scripted_sheet.h"

namespace quillet::testing {

// One message box as the user saw it, and what the script answered.
struct ScriptedMessage {
  int OwnerId;  // the owning dialog's or page's number; 0 for no owner (or a sheet)
  const platform::Window* Owner;
  std::string Text;
  std::string Caption;
  platform::MessageButtons Buttons;
  platform::MessageIcon Icon;
  platform::MessageAnswer Answer;
};

// The keyboard focus moved to a control (kNoControl: to none) of a dialog or page.
struct FocusMove {
  int Dialog;
  int Control;
  friend bool operator==(const FocusMove&, const FocusMove&) = default;
};

// A dialog or sheet ended with a result (a sheet's Dialog is 0; its Caption tells it).
struct DialogOutcome {
  int Dialog;
  std::string Caption;
  int Result;
};

// The folder browser was shown.
struct FolderBrowse {
  int OwnerId;
  std::string Title;
  std::string StartFolder;
};

// The file chooser was shown.
struct FileChoosing {
  int OwnerId;
  platform::FileChoice Choice;
  std::string Title;
  std::string Pattern;
  std::string StartPath;
};

// The platform as a test plays it. The test registers beforehand what the user does in each
// dialog that will open (a script per opening, by dialog number, used in order), the message
// boxes it expects with their answers (in the order they appear), the folder browser's and the
// file chooser's answers and the screen's size; then it runs the behaviour. Everything is recorded:
// message boxes, focus moves, outcomes, and every dialog, which stays inspectable after it has
// closed.
//
//   ui.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
//     dialog.Type(kIdEgoPosX, "300");
//     dialog.Type(kIdEgoPosY, "5");
//     dialog.Click(kIdIgnorePreviousRoom);
//     dialog.PressEnter();  // "The x position must be between 0 and 255." keeps it open
//     EXPECT_EQ(dialog.Focused(), kIdEgoPosX);
//     dialog.PressEscape();
//   });
//   ui.ExpectMessage("The x position must be between 0 and 255.");
//
// Nothing can hang: a dialog or sheet that no script answers, a script that leaves its dialog
// open, a message box nobody expected (or not the one expected, or answered with a button it does
// not have), an unexpected folder browser or file chooser, and, when the ScriptedUi goes away,
// scripts and answers never used: each fails the test with a message that says which.
class ScriptedUi : public platform::Ui {
 public:
  using DialogScript = std::function<void(ScriptedDialog&)>;
  using SheetScript = std::function<void(ScriptedSheet&)>;

  ScriptedUi() = default;
  ~ScriptedUi() override;
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  // --- Set-up.
  // What the user does the next time the dialog with this number opens (one script per opening).
  void OnDialog(int dialog, DialogScript script);
  // What the user does in the next property sheet.
  void OnPropertySheet(SheetScript script);
  // The next message box must show this text; the user answers it so. An OK box is answered
  // kAnswerOk by default.
  void ExpectMessage(std::string_view text, platform::MessageAnswer answer = platform::kAnswerOk);
  // The next folder browser returns this folder, or none for Cancel.
  void AnswerFolderBrowser(std::optional<std::string> folder);
  // The next file chooser returns this path, or none for Cancel.
  void AnswerFileChooser(std::optional<std::string> path);
  void SetScreenSize(platform::Size size) { screen_ = size; }

  // --- Driving a window directly: it opens (OnInit has run) and stays open for the test's
  // actions; the dialogs it opens are answered by scripts.
  ScriptedDialog& Open(const platform::DialogTemplate& dialog, platform::DialogBehaviour& behaviour,
                       platform::Window* owner = nullptr);
  ScriptedSheet& OpenPropertySheet(std::string_view caption,
                                   std::span<const platform::PropertyPage> pages,
                                   platform::Window* owner = nullptr);

  // --- platform::Ui
  platform::MessageAnswer ShowMessage(platform::Window* owner, std::string_view text,
                                      std::string_view caption, platform::MessageButtons buttons,
                                      platform::MessageIcon icon) override;
  int RunModal(const platform::DialogTemplate& dialog, platform::DialogBehaviour& behaviour,
               platform::Window* owner) override;
  int RunPropertySheet(std::string_view caption, std::span<const platform::PropertyPage> pages,
                       platform::Window* owner) override;
  std::optional<std::string> BrowseForFolder(platform::Window* owner, std::string_view title,
                                             std::string_view startFolder) override;
  std::optional<std::string> ChooseFile(platform::Window* owner, platform::FileChoice choice,
                                        std::string_view title, const platform::FileKind& kind,
                                        std::string_view startPath) override;
  platform::Size ScreenSize() const override { return screen_; }
  void AppendSystemMenuEntry(platform::Window& window, int command, std::string_view text,
                             std::optional<platform::Shortcut> shortcut) override;
  void AppendSystemMenuSeparator(platform::Window& window) override;
  bool OpenInViewer(const std::string& path) override;
  void SetClassIcon(platform::Window& window, int icon) override;

  // --- What happened.
  const std::vector<ScriptedMessage>& Messages() const { return messages_; }
  const std::vector<FocusMove>& FocusMoves() const { return focusMoves_; }
  const std::vector<DialogOutcome>& Outcomes() const { return outcomes_; }
  const std::vector<FolderBrowse>& FolderBrowses() const { return browses_; }
  const std::vector<FileChoosing>& FileChoosings() const { return fileChoosings_; }
  // The files shown in their viewer, in order; SetViewerMissing makes the next openings fail.
  const std::vector<std::string>& ViewedFiles() const { return viewedFiles_; }
  void SetViewerMissing(bool missing) { viewerMissing_ = missing; }
  std::optional<int> ClassIcon() const { return classIcon_; }
  // The latest opening of a dialog (closed or not), or null when it never opened.
  ScriptedDialog* LastDialog(int dialog) const;
  // The same for a dialog the test expects to have opened: one that never did ends the test
  // with an exception that names it, instead of a null to dereference.
  ScriptedDialog& Opened(int dialog) const;
  // How many times the dialog opened.
  int OpenCount(int dialog) const;
  // The scripts, boxes and folders registered and not yet used, one per line; empty when all
  // were used.
  std::string Unused() const;

  // --- For the scripted windows.
  void RecordOpened(ScriptedDialog& window) { opened_.push_back(&window); }
  void RecordFocus(int dialog, int control);
  void RecordOutcome(int dialog, std::string_view caption, int result);

 private:
  struct ExpectedMessage {
    std::string Text;
    platform::MessageAnswer Answer;
  };

  ScriptedDialog& NewDialog(const platform::DialogTemplate& dialog,
                            platform::DialogBehaviour& behaviour, platform::Window* owner);

  std::map<int, std::deque<DialogScript>> dialogScripts_;
  std::deque<SheetScript> sheetScripts_;
  std::deque<ExpectedMessage> expectedMessages_;
  std::deque<std::optional<std::string>> folderAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  platform::Size screen_{1024, 768};

  std::vector<std::unique_ptr<ScriptedDialog>> dialogs_;
  std::vector<ScriptedDialog*> opened_;  // every dialog, page and sheet window, oldest first
  std::vector<std::unique_ptr<ScriptedSheet>> sheets_;
  std::vector<ScriptedMessage> messages_;
  std::vector<FocusMove> focusMoves_;
  std::vector<DialogOutcome> outcomes_;
  std::vector<FolderBrowse> browses_;
  std::vector<FileChoosing> fileChoosings_;
  std::vector<std::string> viewedFiles_;
  bool viewerMissing_ = false;
  std::optional<int> classIcon_;
};

// The number of the dialog or page a window is (0 for none or a sheet), for records and messages.
int ScriptedWindowId(const platform::Window* window);

}  // namespace quillet::testing
