#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "platform/qt/template_builder.h"

class QFontMetrics;

namespace quillet::platform::qt {

// Liberation Sans, which draws the dialogs' "MS Sans Serif", sets most texts a few pixels wider,
// and its lines a fraction of a pixel taller, than the font the layouts were made for. Left as
// laid out, a label would wrap its last word onto a line it has no room for ("Logic &number:"
// would show "Logic") and a check box would lose its last letters; so the controls that show a
// text grow by the few pixels it needs, never past the dialog's edges, and nothing else of the
// layout changes. A group caption's etched line moves along with it.
void FitTextsToFont(std::vector<BuiltControl>& controls, QSize dialogSize);

// The narrowest width in pixels at which text, wrapped at its spaces, takes no more than lines
// lines: of all ways to cut the words into that many lines in order, the one whose widest line is
// narrowest. Qt may wrap at more places than spaces, which only ever needs fewer lines.
int NarrowestWrapWidth(const QFontMetrics& metrics, const QString& text, int lines);

}  // namespace quillet::platform::qt
