// Build tool: writes the program icon as the PNG files of an icon theme (hicolor/NxN/apps), for
// the desktop install. Each size is drawn from the nearest of the icon's own pictures, scaled in
// whole steps without smoothing, so the 16-colour drawing keeps its crisp pixels.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <vector>

#include "resources/icon_file.h"

namespace {

std::vector<QImage> ReadIconPictures() {
  const std::string& file = quillet::resources::ProgramIconFile();
  QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ico");
  std::vector<QImage> pictures;
  for (int i = 0; i < reader.imageCount(); ++i) {
    reader.jumpToImage(i);
    QImage picture = reader.read();
    if (!picture.isNull()) {
      pictures.push_back(picture.convertToFormat(QImage::Format_ARGB32));
    }
  }
  return pictures;
}

// The largest picture whose size divides the wanted one, so that scaling repeats whole pixels.
const QImage* PictureFor(const std::vector<QImage>& pictures, int size) {
  const QImage* best = nullptr;
  for (const QImage& picture : pictures) {
    if (size % picture.width() == 0 && (best == nullptr || picture.width() > best->width())) {
      best = &picture;
    }
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: export_icons <output folder>\n");
    return 1;
  }
  const std::vector<QImage> pictures = ReadIconPictures();
  if (pictures.empty()) {
    std::fprintf(stderr, "export_icons: the program icon could not be read\n");
    return 1;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QImage* picture = PictureFor(pictures, size);
    if (picture == nullptr) {
      continue;
    }
    const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
    if (!root.mkpath(folder) ||
        !picture->scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(root.filePath(folder + QStringLiteral("/quillet.png")), "PNG")) {
      std::fprintf(stderr, "export_icons: cannot write the %dx%d icon\n", size, size);
      return 1;
    }
  }
  return 0;
}
