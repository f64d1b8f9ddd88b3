#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_behaviour.h"
#include "platform/dialog_template.h"
#include "platform/ui.h"
#include "platform/window.h"

namespace quillet::testing {

class ScriptedUi;
class ScriptedSheet;

// An entry the behaviour added to a window's system menu; a separator has no text.
struct SystemMenuEntry {
  int Command;
  std::string Text;
  std::optional<platform::Shortcut> Keys;
  bool IsSeparator() const { return Text.empty(); }
};

// A dialog (or property page) of the scripted platform. It has two sides:
// - the platform::Window operations, which the behaviour calls as its code does on a real
//   dialog, with the real rules (limits cut the text, SetText notifies, SetChecked and
//   ListSelect do not, radio groups stay exclusive);
// - what the user does (Type, Click, Choose, PressEnter, ...), which a test calls. Like a real
//   control, a disabled, hidden or read-only control refuses the input and sends nothing, a full
//   or digits-only edit refuses a keystroke: these return false and are no failure. Acting on a
//   control of a kind that cannot take the action, on a dialog that has ended or on a page that
//   is not shown is a mistake of the test and fails it.
// A behaviour's mistakes (a control number the template lacks, an operation the control does not
// have, a list index out of range) fail the test too, naming the dialog and the control.
class ScriptedDialog : public platform::Window {
 public:
  // Pixels per 4 horizontal and per 8 vertical dialog units: the average character width and the
  // height of the 8-point dialog font as the Qt backend pins it, so frames agree between backends.
  static constexpr int kBaseUnitX = 6;
  static constexpr int kBaseUnitY = 12;
  // A template's size in pixels with those units.
  static platform::Size PixelSize(const platform::DialogTemplate& dialog);

  // The dialog's controls start as its template describes them. Called by ScriptedUi and
  // ScriptedSheet; sheet is the sheet a page belongs to, or null.
  ScriptedDialog(ScriptedUi& ui, const platform::DialogTemplate& dialog,
                 platform::DialogBehaviour* behaviour, platform::Window* owner,
                 ScriptedSheet* sheet);
  ScriptedDialog(const ScriptedDialog&) = delete;
  ScriptedDialog& operator=(const ScriptedDialog&) = delete;

  // --- platform::Window: the behaviour's side.
  std::string Text(int control, std::size_t maxChars) const override;
  void SetText(int control, std::string_view text) override;
  void LimitText(int control, std::size_t maxChars) override;
  bool Checked(int control) const override;
  void SetChecked(int control, bool checked) override;
  void Enable(int control, bool enabled) override;
  bool IsEnabled(int control) const override;
  void Focus(int control) override;
  int Focused() const override { return focused_; }
  void SelectAllText(int control) override;
  int ListInsert(int control, int index, std::string_view text) override;
  void ListDelete(int control, int index) override;
  void ListReset(int control) override;
  int ListCount(int control) const override;
  std::string ListText(int control, int index) const override;
  int ListSelection(int control) const override;
  void ListSelect(int control, int index) override;
  void SetFixedPitchFont(int control, int pointSize) override;
  void SetCaption(std::string_view caption) override { caption_ = caption; }
  platform::Rect Frame() const override { return frame_; }
  void Move(int x, int y) override;
  platform::Window* Owner() const override { return owner_; }
  platform::Window& TopLevel() override;
  void End(int result) override;

  // --- What the user does.
  // Clicks into the edit, selects all its text and types text over it, one keystroke at a time:
  // every keystroke the edit takes replaces its text and sends EditUpdated and EditChanged.
  // True when every keystroke was taken. Type(id, "") empties the field (one notification pair,
  // none when it was empty already).
  bool Type(int control, std::string_view text);
  // Types where the caret is, without clicking: at the end of the edit's text, keeping what is
  // there, or over the whole text when the behaviour selected it (SelectAllText).
  bool Append(int control, std::string_view text);
  bool Clear(int control) { return Type(control, ""); }
  // Clicks a button, check box (toggles it) or radio button (checks it, clears its group).
  bool Click(int control);
  // Picks an item of a list box or drop-down list, by index or by its text.
  bool Choose(int control, int index);
  bool Choose(int control, std::string_view item);
  // Double-clicks an item of a list box (selecting it first, as the first click does).
  bool DoubleClick(int control, int index);
  // Enter: clicks the push button with the focus, else the default button; false when that
  // button is disabled or there is none. On a page, Enter goes to the sheet.
  bool PressEnter();
  // Esc and the close box: kCancelCommand to the behaviour; on a page, the sheet's Cancel.
  void PressEscape();
  void CloseBox() { PressEscape(); }
  // Picks an entry of the window's system menu; fails the test when there is no such entry.
  bool ChooseSystemMenuEntry(int command);
  // Presses the keys of a system-menu entry's shortcut; fails the test when no entry has them.
  bool PressShortcut(platform::Shortcut keys);

  // --- What the test looks at (besides the Window operations above).
  using platform::Window::Text;
  std::string Text(int control) const;  // the whole text
  int Id() const { return id_; }
  const std::string& Caption() const { return caption_; }
  std::size_t TextLimit(int control) const;
  // True while an edit's whole text is selected by SelectAllText (typing or SetText ends it).
  bool TextSelected(int control) const;
  bool IsVisible(int control) const;
  int FixedPitchPoints(int control) const;  // 0 while drawn in the dialog font
  std::vector<std::string> ListItems(int control) const;
  const std::vector<SystemMenuEntry>& SystemMenu() const { return systemMenu_; }
  bool Ended() const { return ended_; }
  int Result() const;  // End's result; fails the test while the dialog has not ended

  // --- For the scripted backend.
  // Runs the behaviour's OnInit, then gives the default focus.
  void Start();
  // Sets where the window stands (the sheet's size, or a test moving a window).
  void SetFrame(platform::Rect frame) { frame_ = frame; }
  void AppendSystemMenuEntry(int command, std::string_view text,
                             std::optional<platform::Shortcut> keys);
  void AppendSystemMenuSeparator();
  // Enter on a page: clicks the focused push button; false when no push button has the focus.
  bool ClickFocusedPushButton();
  // Ends a dialog that its script left open.
  void ForceEnd(int result);
  // The backend is done with the dialog: nothing reaches the behaviour any more.
  void Close();

 private:
  struct Control {
    int Id = platform::kUnaddressedControl;
    platform::ControlKind Kind = platform::ControlKind::Label;
    std::uint32_t Style = platform::kNoStyle;
    int Group = 0;  // radio buttons with the same number exclude each other
    std::string Text;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    std::size_t Limit = platform::kDefaultEditLimit;
    std::vector<std::string> Items;
    int Selection = -1;
    int FixedPitchPoints = 0;
    bool AllSelected = false;  // an edit's text, selected by SelectAllText
  };

  std::string Name() const;  // "dialog 102 (\"Ego Position Control\")" for failure messages
  Control* Find(int control, const char* operation);
  const Control* Find(int control, const char* operation) const;
  Control* FindOfKind(int control, const char* operation,
                      std::initializer_list<platform::ControlKind> kinds);
  const Control* FindOfKind(int control, const char* operation,
                            std::initializer_list<platform::ControlKind> kinds) const;
  bool CanTakeFocus(const Control& control) const;
  const Control& CheckedOfGroup(const Control& control) const;
  bool TakesInput(const Control& control) const;
  bool UserMayAct(const char* action);
  Control* UserTarget(int control, const char* action,
                      std::initializer_list<platform::ControlKind> kinds);
  void MoveFocus(int control);
  void CheckRadio(Control& radio);
  bool TypeKeys(Control& edit, std::string_view keys, bool replaceAll);
  bool ChooseItem(Control& list, int index);
  void Notify(int control, platform::Notification notification);
  void NotifyEdit(const Control& edit);

  ScriptedUi& ui_;
  int id_;
  std::string caption_;
  platform::DialogBehaviour* behaviour_;
  platform::Window* owner_;
  ScriptedSheet* sheet_;
  std::vector<Control> controls_;
  platform::Rect frame_;
  int focused_ = platform::kNoControl;
  bool focusGivenByCode_ = false;
  std::vector<SystemMenuEntry> systemMenu_;
  bool ended_ = false;
  bool closed_ = false;
  int result_ = 0;
};

}  // namespace quillet::testing
