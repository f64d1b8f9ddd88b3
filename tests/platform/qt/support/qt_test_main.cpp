// The main of every suite that shows Qt windows: no display is needed (the offscreen platform),
// nothing of the user's session is touched (a private runtime folder), the dialog fonts are
// pinned, and a modal window that nothing answers for long fails the test instead of hanging.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "modal_answerer.h"
#include "platform/qt/dialog_fonts.h"

namespace {

constexpr int kLastResortPatienceMs = 30000;

// The offscreen platform says what it cannot do (raise windows, grab the keyboard) on every
// window; everything else Qt says is worth seeing.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QStringLiteral("This plugin does not support"))) {
    return;
  }
  fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  if (type == QtFatalMsg) {
    abort();
  }
}

std::string MakePrivateRuntimeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillet-qt-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) {  // mkdtemp makes it mode 0700
    return {};
  }
  return buffer.data();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string runtimeFolder = MakePrivateRuntimeFolder();
  if (!runtimeFolder.empty()) {
    ::setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
  }

  qInstallMessageHandler(QuietOffscreenNotes);
  int result = 0;
  {
    QApplication application(argc, argv);
    quillet::platform::qt::PinDialogFonts();
    const quillet::testing::ModalAnswerer lastResort(kLastResortPatienceMs);
    result = RUN_ALL_TESTS();
  }
  std::error_code ignored;
  std::filesystem::remove_all(runtimeFolder, ignored);
  return result;
}
