/*
 * A repeating timer looks for the window on top and hands it to the front step through a
 * zero-delay timer. The window stays in busy_ from then until its step returns, so ticks from
 * nested event loops leave it alone yet still answer a window opened over it. waitingFor_ and
 * waited_ measure how long an unanswered window has been up.
 */
#include "modal_answerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <algorithm>

#include "platform/window.h"

namespace quillet::testing {

namespace {

constexpr int kTickMs = 10;

QWidget* TopWindow() {
  // A menu can open over a modal dialog, so the popup is asked for first.
  if (QWidget* popup = QApplication::activePopupWidget()) {
    return popup;
  }
  return QApplication::activeModalWidget();
}

void CloseUnanswered(QWidget& window) {
  if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    dialog->done(platform::kCancelCommand);
  } else {
    window.close();
  }
}

}  // namespace

ModalAnswerer::ModalAnswerer(int patienceMs) : patienceMs_(patienceMs) {
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.start(kTickMs);
}

ModalAnswerer::~ModalAnswerer() {
  timer_.stop();
  if (!steps_.empty()) {
    std::string titles;
    for (const Pending& step : steps_) {
      titles += " \"" + step.Title.toStdString() + "\"";
    }
    ADD_FAILURE() << steps_.size() << " step(s) for modal windows never ran:" << titles;
  }
}

ModalAnswerer& ModalAnswerer::Then(const QString& title, Step step) {
  steps_.push_back({title, std::move(step)});
  return *this;
}

void ModalAnswerer::Tick() {
  QWidget* window = TopWindow();
  // Forgetting the window here means that time spent under a running step never counts against the
  // patience.
  if (window == nullptr || std::find(busy_.begin(), busy_.end(), window) != busy_.end()) {
    waitingFor_ = nullptr;
    return;
  }
  // Only the front step is compared: a later step with a matching title does not jump the queue.
  if (!steps_.empty() &&
      (steps_.front().Title.isEmpty() || steps_.front().Title == window->windowTitle())) {
    Step step = std::move(steps_.front().Run);
    steps_.pop_front();
    busy_.push_back(window);
    waitingFor_ = nullptr;
    // Run outside this tick: the step may open a modal window whose own loop keeps ticking.
    QTimer::singleShot(0, this,
                       [this, window, target = QPointer<QWidget>(window), run = std::move(step)] {
                         // The window may be destroyed before the step runs; the raw pointer then
                         // serves only as the key to erase from busy_.
                         if (target != nullptr) {
                           run(*target);
                         }
                         busy_.erase(std::find(busy_.begin(), busy_.end(), window));
                       });
    return;
  }
  if (waitingFor_ != window) {
    waitingFor_ = window;
    waited_.start();
    return;
  }
  if (waited_.elapsed() > patienceMs_) {
    ADD_FAILURE() << "the modal window \"" << window->windowTitle().toStdString() << "\" is up, "
                  << (steps_.empty() ? std::string("but no step answers it")
                                     : "but the next step waits for \"" +
                                           steps_.front().Title.toStdString() + "\"")
                  << "; it is closed";
    waitingFor_ = nullptr;
    CloseUnanswered(*window);
  }
}

void PressButton(QWidget& messageBox, int standardButton) {
  auto* box = qobject_cast<QMessageBox*>(&messageBox);
  if (box == nullptr) {
    ADD_FAILURE() << "\"" << messageBox.windowTitle().toStdString() << "\" is no message box";
    return;
  }
  QAbstractButton* button = box->button(static_cast<QMessageBox::StandardButton>(standardButton));
  if (button == nullptr) {
    ADD_FAILURE() << "the message box \"" << box->text().toStdString() << "\" has no such button";
    // Without this the box's own loop would go on waiting.
    CloseUnanswered(*box);
    return;
  }
  button->click();
}

}  // namespace quillet::testing
