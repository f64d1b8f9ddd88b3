/*
 * Gets the path from a briefly built QSettings, so Qt's own lookup rules decide it.
 */
#include "platform/qt/settings_location.h"

#include <QFile>
#include <QSettings>

namespace quillet::platform {

std::string SavedSettingsFilePath() {
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("HollowfenSoftware"), QStringLiteral("QUILLET"));
  // encodeName converts UTF-16 to the bytes file calls take.
  return QFile::encodeName(settings.fileName()).toStdString();
}

}  // namespace quillet::platform
