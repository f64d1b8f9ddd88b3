#include "platform/qt/framed_window.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace quillet::platform::qt {

namespace {

// How long after showing a window its frame may still arrive; later moves are the user's.
constexpr int kFrameWaitMs = 2000;
constexpr int kFrameCheckMs = 20;
// What a title bar needs besides its caption: the window's icon, three buttons and their
// margins, at the sizes of the usual themes.
constexpr int kTitleBarAllowance = 128;
// Window managers draw captions in a bold font somewhat larger than the dialogs' own.
constexpr int kCaptionScalePercent = 120;

}  // namespace

FramedWindow::FramedWindow(QWidget& window, bool owned)
    : QObject(&window), window_(window), owned_(owned) {
  window_.installEventFilter(this);
  frameCheck_.setInterval(kFrameCheckMs);
  connect(&frameCheck_, &QTimer::timeout, this, &FramedWindow::CheckFrame);
}

void FramedWindow::PlacedBeforeShown(QPoint where, QSize assumedFrame) {
  placement_ = Placement{where, assumedFrame};
}

bool FramedWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    switch (event->type()) {
      case QEvent::Show:
        sinceShown_.start();
        frameCheck_.start();
        break;
      case QEvent::Hide:
        frameCheck_.stop();
        break;
      case QEvent::Move:
        CheckFrame();
        break;
      case QEvent::WindowStateChange:
        if (owned_ && window_.isMinimized()) {
          QTimer::singleShot(0, this, &FramedWindow::KeepShown);
        }
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void FramedWindow::CheckFrame() {
  if (!frameCheck_.isActive()) {
    return;
  }
  if (!sinceShown_.isValid() || sinceShown_.elapsed() > kFrameWaitMs) {
    frameCheck_.stop();
    return;
  }
  QWindow* handle = window_.windowHandle();
  if (handle == nullptr || !handle->isExposed() || handle->frameMargins().isNull()) {
    return;  // not on the screen or not framed yet (or never: no window manager)
  }
  if (!framed_) {
    framed_ = true;
    FitCaption();
    if (placement_) {
      const QMargins margins = handle->frameMargins();
      const QSize frame = window_.size().grownBy(margins);
      const QSize assumed = placement_->AssumedFrame;
      // The client area's place, below and right of the frame's edges.
      target_ =
          QPoint(placement_->Where.x() + assumed.width() / 2 - frame.width() / 2 + margins.left(),
                 placement_->Where.y() + assumed.height() / 2 - frame.height() / 2 + margins.top());
    }
  }
  // The window manager may still be putting the window where it was first asked to be: move it
  // until the frame stands where the rule puts it.
  if (!target_ || handle->geometry().topLeft() == *target_) {
    frameCheck_.stop();
    return;
  }
  handle->setPosition(*target_);
}

void FramedWindow::FitCaption() {
  if (window_.layout() != nullptr) {
    return;  // laid out by Qt (the property sheet), wide for its caption anyway
  }
  QFont font = window_.font();
  font.setBold(true);
  const int caption = QFontMetrics(font).horizontalAdvance(window_.windowTitle());
  const int needed = caption * kCaptionScalePercent / 100 + kTitleBarAllowance;
  const int grow = needed - window_.width();
  if (grow <= 0) {
    return;
  }
  for (QWidget* control : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    control->move(control->x() + grow / 2, control->y());
  }
  window_.setFixedWidth(needed);
}

void FramedWindow::KeepShown() {
  for (QWidget* window = &window_; window != nullptr;
       window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
    if (window->isMinimized()) {
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
      window->show();
    }
  }
  window_.activateWindow();
}

}  // namespace quillet::platform::qt
