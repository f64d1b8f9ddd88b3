#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <optional>

class QWidget;

namespace quillet::platform::qt {

// What a top-level window of the program needs from the moment a window manager frames it. The
// frame is unknown while the window is placed (before it is first shown, its size is taken to be
// the window's own), so once the frame is known:
// - a window placed before it was shown is placed again by the same centring rule with its real
//   frame, which only the size's halves change: x + w/2 - w'/2 (and so for y);
// - a window too narrow for its caption in the title bar (a frame with an icon and three buttons
//   cuts a long caption short) grows as wide as the caption needs, its controls moved to stay in
//   the middle.
// An owned window (a dialog) is never left minimised: the window manager may minimise any window,
// and a minimised modal dialog leaves its blocked owner with nothing to show; it and its owner are
// shown again at once.
class FramedWindow : public QObject {
 public:
  FramedWindow(QWidget& window, bool owned);

  // The window's behaviour moved its frame to where while the window was not shown yet, taking
  // the frame to be assumedFrame.
  void PlacedBeforeShown(QPoint where, QSize assumedFrame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placement {
    QPoint Where;
    QSize AssumedFrame;
  };

  void CheckFrame();
  void FitCaption();
  void KeepShown();

  QWidget& window_;
  bool owned_;
  std::optional<Placement> placement_;
  bool framed_ = false;           // the frame has been seen
  std::optional<QPoint> target_;  // where the client area belongs, once the frame is known
  QTimer frameCheck_;
  QElapsedTimer sinceShown_;
};

}  // namespace quillet::platform::qt
