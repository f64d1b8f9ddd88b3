#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/qt/icons.h"

class QButtonGroup;
class QWidget;

namespace quillet::platform::qt {

// One control of a built dialog: its template's facts and the widget that shows it.
struct BuiltControl {
  int Id;
  ControlKind Kind;
  std::uint32_t Style;
  QWidget* Widget;
  std::string Text;               // as the template or SetText gave it, mnemonics included
  QButtonGroup* Group = nullptr;  // a radio button's group, which excludes the others of it
};

// A dialog's controls as widgets, in template order, and the template's size in pixels.
struct BuiltControls {
  std::vector<BuiltControl> Controls;
  QSize PixelSize;
};

// Builds a template's controls into container (the QDialog itself, or a page of a sheet), which
// takes the template's font: one widget per control at its place in dialog units, the label
// mnemonics as Qt buddies, the tab order of the template, and texts grown to what the font needs.
// An empty template (no controls, no font) builds nothing, for a property sheet's own window.
// The widgets send nothing yet: the running window connects them.
BuiltControls BuildControls(QWidget& container, const DialogTemplate& dialog,
                            const IconSource& icons);

// Shows a label's text: with its mnemonic when the label has a control to move the focus to,
// else as the classic label does ("&&" as "&", a single '&' not at all).
void ShowLabelText(const BuiltControl& label);

}  // namespace quillet::platform::qt
