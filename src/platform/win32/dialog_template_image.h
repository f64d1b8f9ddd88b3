#pragma once

#include "platform/windows/windows_api.h"

#include <cstdint>
#include <vector>

#include "platform/dialog_template.h"

namespace quillet::platform::win32 {

// The window class and styles one template control gets, as a resource compiler would give
// them for the same control.
struct ControlWindowStyle {
  WORD ClassAtom;  // the predefined class's atom: button, edit, static, list box, combo box
  DWORD Style;
  DWORD ExStyle;
};
ControlWindowStyle WindowStyleOf(const ControlTemplate& control);

// The dialog's own styles: a modal frame, the main window's minimize box, or a property page.
DWORD WindowStyleOf(const DialogTemplate& dialog);
DWORD ExtendedWindowStyleOf(const DialogTemplate& dialog);

// A drop-down list's template height is the closed box's; the Win32 template gives the height
// of the box with its list open, which holds this many lines of the dialog font.
inline constexpr int kDropDownListLines = 8;
inline constexpr int kListLineDialogUnits = 8;

// A dialog template as the dialog manager reads it: one DLGTEMPLATEEX with its controls, built
// in memory from the template data, in the template's own font (DS_SETFONT), dialog units,
// control numbers, styles and tab order. The dialog manager then does dialog units, tab order,
// mnemonics and default buttons itself.
class DialogTemplateImage {
 public:
  explicit DialogTemplateImage(const DialogTemplate& dialog);

  // The template as DialogBoxIndirectParam, CreateDialogIndirectParam and a property page take
  // it (the functions accept the extended layout behind the classic pointer type).
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }
  // The size in bytes.
  std::size_t Size() const { return words_.size() * sizeof(WORD); }

 private:
  void Word(WORD value) { words_.push_back(value); }
  void DoubleWord(DWORD value);
  void Text(std::wstring_view text);
  void AlignToDoubleWord();

  // WORDs, so the image starts aligned as the dialog manager needs; items are aligned to DWORDs.
  std::vector<WORD> words_;
};

}  // namespace quillet::platform::win32
