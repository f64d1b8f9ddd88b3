#include "platform/qt/dialog_fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QToolTip>

#include "platform/control_rules.h"
#include "platform/qt/latin1.h"

namespace quillet::platform::qt {

namespace {

constexpr char kDialogFontName[] = "MS Sans Serif";
constexpr char kFixedPitchFontName[] = "Courier New";

int PixelSizeOf(int pointSize) {
  return MulDivRounded(pointSize, 96, 72);
}

}  // namespace

void PinDialogFonts() {
  QFont::removeSubstitutions(kDialogFontName);
  QFont::insertSubstitution(kDialogFontName, "Liberation Sans");
  QFont::removeSubstitutions(kFixedPitchFontName);
  QFont::insertSubstitution(kFixedPitchFontName, "Liberation Mono");
}

void UseDialogFontEverywhere() {
  const QFont font = DialogFont({}, kDialogPointSize);
  QApplication::setFont(font);
  // Message boxes and tool tips may have their own fonts from the platform theme, which on a bare
  // system resolve to whatever fontconfig finds first (a monospace font, often).
  QApplication::setFont(font, "QMessageBox");
  QApplication::setFont(font, "QLabel");
  QToolTip::setFont(font);
}

QFont DialogFont(std::string_view family, int pointSize) {
  QFont font(family.empty() ? QString(kDialogFontName) : ToQt(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PixelSizeOf(pointSize > 0 ? pointSize : kDialogPointSize));
  return font;
}

QFont FixedPitchFont(int pointSize) {
  QFont font(kFixedPitchFontName);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(PixelSizeOf(pointSize));
  return font;
}

DialogUnits DialogUnits::Of(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(letters / 26 + 1) / 2, metrics.height()};
}

int DialogUnits::ToPixelsX(int units) const {
  return MulDivRounded(units, AverageCharWidth, 4);
}

int DialogUnits::ToPixelsY(int units) const {
  return MulDivRounded(units, CharHeight, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height));
}

}  // namespace quillet::platform::qt
