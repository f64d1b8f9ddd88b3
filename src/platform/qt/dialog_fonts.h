#pragma once

#include <QFont>
#include <QRect>
#include <string_view>

namespace quillet::platform::qt {

// The dialogs name Windows fonts. Fonts decide every dialog's pixel size, so they are pinned to
// the metric-compatible Liberation fonts: "MS Sans Serif" is drawn as Liberation Sans, "Courier
// New" as Liberation Mono, whatever else the machine has. Safe to call more than once.
void PinDialogFonts();

// The size of the dialogs' font, in points.
inline constexpr int kDialogPointSize = 8;

// Makes the dialog font the font of everything Qt draws for the program besides the dialogs'
// own controls: message boxes, the folder chooser, menus and tool tips, so the whole program
// shows one font whatever the desktop's defaults are. Pins the fonts first if needed.
void UseDialogFontEverywhere();

// A dialog font of the given family and size. Point sizes are taken at 96 pixels per inch, the
// classic dialog resolution, so a dialog has the same size in pixels on every display.
QFont DialogFont(std::string_view family, int pointSize);
// The fixed-pitch dialog font ("Courier New").
QFont FixedPitchFont(int pointSize);

// The pixels per dialog unit of a font: a horizontal unit is a quarter of the font's average
// character width (as the classic dialog manager measures it, over the 52 letters), a vertical
// unit an eighth of its height.
struct DialogUnits {
  int AverageCharWidth;
  int CharHeight;

  static DialogUnits Of(const QFont& font);
  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  QRect ToPixels(int x, int y, int width, int height) const;
};

}  // namespace quillet::platform::qt
