/*
 * Renders a dialog template or a live widget through Qt and keeps the pixels as a PNG: the
 * template version only builds the window, then hands it to the widget version, which shows, grabs
 * and saves it.
 */
#include "dialog_picture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "idle_window.h"
#include "platform/dialog_behaviour.h"
#include "platform/qt/template_dialog.h"

namespace quillet::testing {

std::string PictureFolder() {
  return QUILLET_PICTURE_DIR;
}

QImage WriteWidgetPicture(QWidget& widget, std::string_view name) {
  widget.show();
  const QImage picture = widget.grab().toImage();
  const QString folder = QString::fromStdString(PictureFolder());
  const QString file =
      folder + "/" + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + ".png";
  // mkpath also succeeds when the folder is already there, so a second run simply writes again.
  if (!QDir().mkpath(folder) || !picture.save(file, "PNG")) {
    ADD_FAILURE() << "cannot write the picture " << file.toStdString();
    return QImage();
  }
  return picture;
}

QImage WriteDialogPicture(const platform::DialogTemplate& dialog, std::string_view name) {
  IdleWindow none;
  const platform::qt::IconSource noIcons;
  platform::qt::TemplateDialog window(dialog, none, nullptr, noIcons);
  return WriteWidgetPicture(window, name);
}

}  // namespace quillet::testing
