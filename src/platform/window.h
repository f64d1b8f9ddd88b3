#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet::platform {

// What a control reports to its dialog's behaviour, together with its number.
//
// When they fire is part of the contract, and both backends keep these rules:
// - Clicked: the user clicked a button, check box or radio button (with the mouse, the space bar
//   or its mnemonic). A check box has already toggled, a radio button is already checked and the
//   others of its group cleared. Enter arrives as Clicked from the default button (or from the
//   push button that has the focus); Esc and the close box arrive as Clicked from
//   kCancelCommand, whether or not the dialog has a control with that number.
// - EditUpdated, then EditChanged: an edit's text was replaced, by the user's typing (one pair
//   per keystroke that changed it) or by SetText from code, which notifies exactly like typing,
//   even when the text stays the same.
// - SelectionChanged: the user chose another item of a list box (only a list box with kNotify
//   reports) or chose an item of a drop-down list (always, even the item already shown).
// - DoubleClicked: the user double-clicked an item of a list box with kNotify; the click before
//   it has already selected the item and reported SelectionChanged.
// Code never causes Clicked or SelectionChanged: SetChecked and ListSelect report nothing. A
// disabled or hidden control takes no input from the user and reports nothing on its own.
enum class Notification {
  Clicked,
  EditUpdated,
  EditChanged,
  SelectionChanged,
  DoubleClicked,
};

// The command numbers every dialog ends with: OK and Cancel (Esc, the close box).
inline constexpr int kOkCommand = 1;
inline constexpr int kCancelCommand = 2;

// Focused() when no control of the window has the keyboard focus.
inline constexpr int kNoControl = 0;
// ListInsert at this index appends.
inline constexpr int kListEnd = -1;
// The length limit of an edit that LimitText never narrowed, and what LimitText(id, 0) restores.
inline constexpr std::size_t kDefaultEditLimit = 32767;

// A window's outer rectangle in screen pixels.
struct Rect {
  int X;
  int Y;
  int Width;
  int Height;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int Width;
  int Height;
  friend bool operator==(const Size&, const Size&) = default;
};

// An open dialog, or a page of a property sheet, as its behaviour sees it. Controls are addressed
// by their template numbers; asking for a number the window does not have is a programming error
// (the scripted backend fails the test, the real one does nothing). Text is 8-bit, one byte per
// character, exactly as the core keeps it.
class Window {
 public:
  virtual ~Window() = default;

  // --- Text of any control (an edit's contents, a label's or button's caption with its '&').
  // At most maxChars characters of the text.
  virtual std::string Text(int control, std::size_t maxChars) const = 0;
  // Replaces the text. An edit keeps at most its limit and then reports EditUpdated and
  // EditChanged (see Notification); other kinds report nothing. Code may put any characters
  // into a digits-only or read-only edit: those rules bind only the user.
  virtual void SetText(int control, std::string_view text) = 0;
  // The most characters the user can have in an edit (0 restores kDefaultEditLimit). A longer
  // text already there is cut to the limit, without a notification.
  virtual void LimitText(int control, std::size_t maxChars) = 0;

  // --- Check boxes and radio buttons. Checking a radio button from code clears the others of its
  // group; nothing is reported either way.
  virtual bool Checked(int control) const = 0;
  virtual void SetChecked(int control, bool checked) = 0;

  // --- State and focus.
  virtual void Enable(int control, bool enabled) = 0;
  virtual bool IsEnabled(int control) const = 0;
  // Gives the control the keyboard focus. A control that cannot take it (a label, a line, a
  // disabled or hidden control) leaves the focus where it was. Disabling the focused control
  // leaves the focus to the toolkit: move it first where it matters.
  virtual void Focus(int control) = 0;
  // The control with the keyboard focus, or kNoControl.
  virtual int Focused() const = 0;
  // Selects the whole text of an edit, so that what the user types next replaces it (as the
  // classic dialog manager does when it moves the focus into an edit). Typing or SetText ends the
  // selection.
  virtual void SelectAllText(int control) = 0;

  // --- List boxes and drop-down lists. Indexes count from 0; no operation here reports
  // SelectionChanged. The selection follows its item when lines are inserted or deleted above
  // it, and is lost when its own line is deleted, as in the classic list box.
  // Inserts a line before index (kListEnd: at the end); returns the index it got.
  virtual int ListInsert(int control, int index, std::string_view text) = 0;
  int ListAdd(int control, std::string_view text) { return ListInsert(control, kListEnd, text); }
  virtual void ListDelete(int control, int index) = 0;
  virtual void ListReset(int control) = 0;  // removes every line
  virtual int ListCount(int control) const = 0;
  virtual std::string ListText(int control, int index) const = 0;
  virtual int ListSelection(int control) const = 0;     // -1 when nothing is selected
  virtual void ListSelect(int control, int index) = 0;  // -1 clears the selection

  // --- Looks.
  // Draws the control in the fixed-pitch dialog font ("Courier New") of the given size.
  virtual void SetFixedPitchFont(int control, int pointSize) = 0;

  // --- The window itself.
  virtual void SetCaption(std::string_view caption) = 0;
  // The outer rectangle in screen pixels, and moving it without changing its size (placement).
  virtual Rect Frame() const = 0;
  virtual void Move(int x, int y) = 0;
  // The top-level window this one belongs to: a dialog's owner (none for the main window), or,
  // for a property page, its sheet, whose own Owner is the window that opened the sheet.
  virtual Window* Owner() const = 0;
  // The top-level window that holds this one: the dialog itself, or a page's sheet.
  virtual Window& TopLevel() = 0;
  // Ends the modal dialog once the current handler returns; RunModal then returns result. A
  // property page does not end itself: its sheet ends through OK and Cancel.
  virtual void End(int result) = 0;
};

}  // namespace quillet::platform
