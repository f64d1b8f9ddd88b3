#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

class QMessageBox;

namespace quillet::testing {

// Plays the user for modal windows (dialogs, message boxes, the folder chooser, popup menus),
// which run their own event loop: a short repeating timer finds the window on top
// (QApplication::activeModalWidget, or the popup menu) and runs the next step on it. Steps run
// in order, each on the next window with its title (an empty title matches any window), later
// than the timer tick that found it, so a step may open further modal windows that later steps
// answer. A window that no step answers within the patience fails the test and is closed, so a
// test never hangs; steps never run fail the test when the answerer goes away.
class ModalAnswerer : public QObject {
 public:
  using Step = std::function<void(QWidget& window)>;

  explicit ModalAnswerer(int patienceMs = 5000);
  ~ModalAnswerer() override;

  ModalAnswerer& Then(const QString& title, Step step);
  bool AllStepsRan() const { return steps_.empty(); }

 private:
  struct Pending {
    QString Title;
    Step Run;
  };
  void Tick();

  std::deque<Pending> steps_;
  std::vector<QWidget*> busy_;  // windows a running step is acting on
  QTimer timer_;
  QElapsedTimer waited_;
  QPointer<QWidget> waitingFor_;
  int patienceMs_;
};

// A control of a built dialog, by its number.
template <class Widget>
Widget* ControlOf(const QWidget& window, int control) {
  return window.findChild<Widget*>(QStringLiteral("control%1").arg(control));
}

// Clicks one of a message box's standard buttons; fails the test when the box does not have it.
void PressButton(QWidget& messageBox, int standardButton);

}  // namespace quillet::testing
