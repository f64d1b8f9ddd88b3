#include "platform/qt/icons.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>

namespace quillet::platform::qt {

QIcon LoadIcon(const IconSource& source, int icon) {
  if (!source) {
    return QIcon();
  }
  const std::string_view bytes = source(icon);
  if (bytes.empty()) {
    return QIcon();
  }
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QIcon result;
  const int count = std::max(1, reader.imageCount());
  for (int index = 0; index < count; ++index) {
    if (index > 0 && !reader.jumpToImage(index)) {
      break;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
      break;
    }
    result.addPixmap(QPixmap::fromImage(image));
  }
  return result;
}

}  // namespace quillet::platform::qt
