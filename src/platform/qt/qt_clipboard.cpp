#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "model/exceptions.h"
#include "platform/qt/latin1.h"

namespace quillet::platform::qt {

void QtClipboard::PutText(std::string_view text) {
  QClipboard* clipboard =
      QGuiApplication::instance() == nullptr ? nullptr : QGuiApplication::clipboard();
  if (clipboard == nullptr) {
    throw COpenClipboardFailedException();
  }
  clipboard->setText(ToQt(text));
}

}  // namespace quillet::platform::qt
