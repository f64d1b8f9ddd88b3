#pragma once

#include <gtest/gtest.h>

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

  template <class Widget>
  Widget* Control(int id) {
    Widget* widget = ControlOf<Widget>(*dialog, id);
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
  }

  platform::qt::IconSource icons;
  sample::NotificationLog log;
  std::unique_ptr<platform::qt::TemplateDialog> dialog;
};

}  // namespace quillet::testing
