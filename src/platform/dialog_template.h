#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quillet::platform {

// The kinds of control a dialog template can hold.
enum class ControlKind {
  Label,          // static text; Style kCentre / kRight align it
  Edit,           // single-line edit box
  CheckBox,       // auto check box
  RadioButton,    // auto radio button; kGroup starts a new group of mutually exclusive buttons
  Button,         // push button
  DefaultButton,  // the push button Enter presses
  GroupBox,       // a frame with a caption
  EtchedLine,     // a horizontal etched line
  EtchedFrame,    // an etched rectangle
  DropDownList,   // a drop-down list the user cannot type into; Height is the closed box's
  ListBox,        // a list box
  Icon,           // an icon picture (Text holds the icon resource number as digits)
};

// Style bits of a control; what is not given here is the kind's usual default.
enum ControlStyle : std::uint32_t {
  kNoStyle = 0,
  kDigitsOnly = 1u << 0,   // edit accepts digits only
  kReadOnly = 1u << 1,     // edit shows text the user cannot change
  kAutoHScroll = 1u << 2,  // edit scrolls horizontally instead of stopping at its width
  kDisabled = 1u << 3,     // starts disabled
  kGroup = 1u << 4,        // starts a group (radio buttons), and a tab stop group
  kNoTabStop = 1u << 5,    // not reached with Tab
  kCentre = 1u << 6,       // label text centred
  kRight = 1u << 7,        // label text right-aligned
  kNotify = 1u << 8,       // list box tells its owner of selection changes and double clicks
  kSorted = 1u << 9,       // list keeps its items sorted
  kVScroll = 1u << 10,     // list or multi-line edit shows a vertical scroll bar
  kMultiline = 1u << 11,   // edit holds several lines (the comment sample)
  kFixedPitch = 1u << 12,  // drawn in the fixed-pitch dialog font (the comment sample)
  kHidden = 1u << 13,      // starts hidden
  kSunken = 1u << 14,      // drawn with a thin sunken edge (a label showing a value, the sample)
  kPathText = 1u << 15,    // edit holds a file-system path: shown as the file system names it
};

inline constexpr int kUnaddressedControl = -1;  // labels and lines the code never addresses

// One control, in dialog units (horizontal: a quarter of the font's average character width;
// vertical: an eighth of its height), in tab order.
struct ControlTemplate {
  int Id;
  ControlKind Kind;
  std::string_view Text;
  int X;
  int Y;
  int Width;
  int Height;
  std::uint32_t Style = kNoStyle;
};

// What a control is for, in a sentence or two: its tool tip, and what a screen reader reads as its
// description. Kept beside the templates so that every backend shows the same help.
struct ControlHelp {
  int Id;
  std::string_view Text;
};

// Window styles of a dialog.
enum DialogStyle : std::uint32_t {
  kModalFrame = 0,          // a modal dialog with caption and close box
  kMinimizeBox = 1u << 0,   // the main window can be minimised
  kSystemMenu = 1u << 1,    // has a system menu
  kPropertyPage = 1u << 2,  // a page of a property sheet: no caption of its own
};

// A whole dialog: its number, caption, font, size in dialog units and controls in tab order.
struct DialogTemplate {
  int Id;
  std::string_view Caption;
  std::string_view FontName;
  int FontPointSize;
  int Width;
  int Height;
  std::uint32_t Style;
  std::span<const ControlTemplate> Controls;
  std::span<const ControlHelp> Help = {};  // for the controls that have a number
};

}  // namespace quillet::platform
