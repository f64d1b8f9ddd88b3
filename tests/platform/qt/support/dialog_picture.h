#pragma once

#include <QImage>
#include <string>
#include <string_view>

#include "platform/dialog_template.h"

class QWidget;

namespace quillet::testing {

// Builds the dialog (or property page) from its template as the Qt backend shows it, with no
// behaviour, and writes a PNG of it into the build tree's pictures folder as <name>.png. Returns
// the picture, or a null image when it could not be written (the test is failed then).
QImage WriteDialogPicture(const platform::DialogTemplate& dialog, std::string_view name);

// The same for a widget already built (a property sheet, a dialog in some state).
QImage WriteWidgetPicture(QWidget& widget, std::string_view name);

// Where the pictures go.
std::string PictureFolder();

}  // namespace quillet::testing
