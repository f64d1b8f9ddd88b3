#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"
#include "scripted_dialog.h"

namespace quillet::testing {

class ScriptedUi;

// A property sheet of the scripted platform, with the rules of the real one: pages are created
// the first time they are shown, leaving the shown page asks its OnKillActive (which may refuse),
// OK asks it too and then gives every created page OnOk, Cancel asks nobody. The pages are
// ScriptedDialogs; the user acts on the shown one (ActivePage) and on the sheet's tabs and
// buttons here.
class ScriptedSheet {
 public:
  ScriptedSheet(ScriptedUi& ui, std::string_view caption,
                std::span<const platform::PropertyPage> pages, platform::Window* owner);
  ScriptedSheet(const ScriptedSheet&) = delete;
  ScriptedSheet& operator=(const ScriptedSheet&) = delete;

  // --- What the user does.
  // Chooses a tab; false when the shown page refused to be left (it stays shown).
  bool ChooseTab(int index);
  // OK; false when the shown page refused to be left (the sheet stays open).
  bool PressOk();
  // Cancel, Esc and the close box end the sheet with kCancelCommand.
  void PressCancel();
  void PressEscape() { PressCancel(); }
  void CloseBox() { PressCancel(); }
  // Enter: the push button with the focus on the shown page, else OK.
  bool PressEnter();

  // --- What the test looks at.
  // The sheet's own window: caption, frame, owner. Pages have it as Owner and TopLevel.
  ScriptedDialog& SheetWindow() { return *window_; }
  const std::string& Caption() const { return window_->Caption(); }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  int ActiveIndex() const { return active_; }
  ScriptedDialog& ActivePage();
  // A page, or null when it was never shown (so never created).
  ScriptedDialog* Page(int index) const;
  bool IsShown(const ScriptedDialog& page) const;
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

  // --- For the scripted backend.
  void Start();  // creates and shows the first page
  void ForceEnd(int result);
  void Close();

 private:
  struct Slot {
    platform::PropertyPage Page;
    std::unique_ptr<ScriptedDialog> Window;
  };

  bool UserMayAct(const char* action) const;
  bool LeaveActivePage();
  void Show(int index);
  void Finish(int result);

  ScriptedUi& ui_;
  std::unique_ptr<ScriptedDialog> window_;
  std::vector<Slot> pages_;
  int active_ = -1;
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace quillet::testing
