#include "platform/qt/text_fitting.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <limits>

namespace quillet::platform::qt {

namespace {

// Wide and tall enough for any dialog text, so that a measure is not cut by its box.
constexpr int kUnbounded = 1 << 20;
// Qt lays text out in fractions of a pixel and reports whole ones, so a line measured at exactly
// its width may still be pushed onto the next one.
constexpr int kRoundingSlack = 2;

// The text a label draws when its mnemonic is shown: "&&" as "&", the mnemonic's '&' not at all.
QString DrawnText(const QString& text) {
  QString drawn;
  drawn.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        drawn.append(u'&');
        ++i;
      }
      continue;
    }
    drawn.append(text[i]);
  }
  return drawn;
}

// Grows a label just enough to show its text whole, on no more lines than its template's height
// holds: rightwards and down (a centred one both ways, a right-aligned one leftwards).
void FitLabelToText(QLabel& label, std::uint32_t style) {
  if (label.text().isEmpty()) {
    return;
  }
  const QFontMetrics metrics(label.font());
  const int flags = Qt::TextWordWrap | (label.buddy() != nullptr ? Qt::TextShowMnemonic : 0);
  const auto needed = [&](int width) {
    return metrics.boundingRect(QRect(0, 0, width, kUnbounded), flags, label.text()).size();
  };
  const int lineHeight = needed(kUnbounded).height();  // one line: the text unwrapped
  const QSize room = label.contentsRect().size();
  const int lines = std::max(1, room.height() / metrics.height());
  const auto fits = [&](int width) {
    const QSize size = needed(width);
    return size.width() <= width && size.height() <= lines * lineHeight;
  };

  int width = room.width();
  if (!fits(width)) {
    const QString drawn = label.buddy() != nullptr ? DrawnText(label.text()) : label.text();
    width = std::max(width, NarrowestWrapWidth(metrics, drawn, lines));
    if (!fits(width)) {
      width += kRoundingSlack;
    }
  }
  const QSize grow(width - room.width(), std::max(0, needed(width).height() - room.height()));
  QRect box = label.geometry();
  box.setSize(box.size() + grow);
  if ((style & kRight) != 0) {
    box.moveLeft(box.left() - grow.width());
  } else if ((style & kCentre) != 0) {
    box.moveLeft(box.left() - grow.width() / 2);
  }
  label.setGeometry(box);
}

// A check box's or radio button's text is drawn in the room its style leaves beside the mark.
void FitButtonToText(QAbstractButton& button, ControlKind kind) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QStyle::SubElement contents =
      kind == ControlKind::CheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
  const int room = button.style()->subElementRect(contents, &option, &button).width();
  const int needed = QFontMetrics(button.font())
                         .boundingRect(QRect(0, 0, kUnbounded, button.height()),
                                       Qt::TextShowMnemonic, button.text())
                         .width();
  if (needed > room) {
    button.resize(button.width() + needed - room, button.height());
  }
}

// Whatever a text needs, its control never reaches past the dialog's edges, where it would be cut
// off anyway.
void KeepInsideDialog(QWidget& widget, QSize dialogSize) {
  QRect box = widget.geometry();
  box.setLeft(std::max(box.left(), 0));
  box.setRight(std::min(box.right(), dialogSize.width() - 1));
  widget.setGeometry(box);
}

// A group's caption is followed by an etched line on its row, which keeps its distance.
void MoveCaptionLine(const QRect& captionBefore, int grown, QWidget& line) {
  const QRect row = line.geometry();
  if (row.left() > captionBefore.right() && row.center().y() >= captionBefore.top() &&
      row.center().y() <= captionBefore.bottom()) {
    line.setGeometry(row.adjusted(grown, 0, 0, 0));
  }
}

}  // namespace

int NarrowestWrapWidth(const QFontMetrics& metrics, const QString& text, int lines) {
  // The words, as the spans [start, end) between runs of spaces.
  std::vector<std::pair<qsizetype, qsizetype>> words;
  for (qsizetype i = 0; i < text.size();) {
    while (i < text.size() && text[i] == u' ') {
      ++i;
    }
    const qsizetype start = i;
    while (i < text.size() && text[i] != u' ') {
      ++i;
    }
    if (i > start) {
      words.emplace_back(start, i);
    }
  }
  const std::size_t count = words.size();
  if (count == 0) {
    return 0;
  }
  // span[first][last]: the width of the line that holds words first to last.
  std::vector<std::vector<int>> span(count, std::vector<int>(count, 0));
  for (std::size_t first = 0; first < count; ++first) {
    for (std::size_t last = first; last < count; ++last) {
      span[first][last] = metrics.horizontalAdvance(
          text.mid(words[first].first, words[last].second - words[first].first));
    }
  }
  // narrowest[n]: the narrowest widest line that sets the first n words on the lines used so far;
  // each added line may take any run of the words that follow.
  constexpr int kImpossible = std::numeric_limits<int>::max();
  std::vector<int> narrowest(count + 1, kImpossible);
  narrowest[0] = 0;
  for (int line = 0; line < std::max(1, lines); ++line) {
    std::vector<int> next = narrowest;
    for (std::size_t set = 0; set < count; ++set) {
      if (narrowest[set] == kImpossible) {
        continue;
      }
      for (std::size_t last = set; last < count; ++last) {
        const int widest = std::max(narrowest[set], span[set][last]);
        next[last + 1] = std::min(next[last + 1], widest);
      }
    }
    narrowest = std::move(next);
  }
  return narrowest[count];
}

void FitTextsToFont(std::vector<BuiltControl>& controls, QSize dialogSize) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const BuiltControl& control = controls[i];
    if (control.Kind == ControlKind::CheckBox || control.Kind == ControlKind::RadioButton) {
      FitButtonToText(*static_cast<QAbstractButton*>(control.Widget), control.Kind);
      KeepInsideDialog(*control.Widget, dialogSize);
      continue;
    }
    // A sunken label frames a value the program shows (an old define name): its box is its look.
    if (control.Kind != ControlKind::Label || (control.Style & kSunken) != 0) {
      continue;
    }
    const QRect before = control.Widget->geometry();
    FitLabelToText(*static_cast<QLabel*>(control.Widget), control.Style);
    KeepInsideDialog(*control.Widget, dialogSize);
    const int grown = control.Widget->geometry().right() - before.right();
    if (grown > 0 && i + 1 < controls.size() && controls[i + 1].Kind == ControlKind::EtchedLine) {
      MoveCaptionLine(before, grown, *controls[i + 1].Widget);
    }
  }
}

}  // namespace quillet::platform::qt
