#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <QTest>

#include "modal_answerer.h"
#include "platform/qt/template_dialog.h"
#include "scripted_sample_dialog.h"

namespace quillet::testing {

// The sample dialog built by the Qt backend, initialised by a notification log, and (for the
// tests that need keyboard focus) shown as the active window.
class QtSampleTest : public ::testing::Test {
 protected:
  void Build() {
    dialog = std::make_unique<platform::qt::TemplateDialog>(sample::kSampleTemplate, log, nullptr,
                                                            icons);
    dialog->Window().Initialise();
  }
  void BuildAndShow() {
    Build();
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  platform::Window& Window() { return dialog->Window(); }

  // The control's widget; a control missing or of another kind ends the test with an exception
  // that names it, instead of a null to dereference.
  template <class Widget>
  Widget* Control(int id) {
    Widget* widget = ControlOf<Widget>(*dialog, id);
    if (widget == nullptr) {
      throw std::logic_error("no control " + std::to_string(id) + " of the kind asked for");
    }
    return widget;
  }

  platform::qt::IconSource icons;
  sample::NotificationLog log;
  std::unique_ptr<platform::qt::TemplateDialog> dialog;
};

}  // namespace quillet::testing
