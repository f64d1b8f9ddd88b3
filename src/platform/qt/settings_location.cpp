/*
 * Works out by joining names where the settings folders and files lie, all below one base folder
 * that is either chosen for the process or Qt's generic configuration location.
 */
#include "platform/qt/settings_location.h"

#include <QFile>
#include <QStandardPaths>

namespace quillet::platform {

namespace {

QString& ChosenStoreFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString SettingsStoreFolder() {
  // Empty means none chosen, so passing an empty folder to UseSettingsStoreFolder brings the
  // standard location back.
  if (!ChosenStoreFolder().isEmpty()) {
    return ChosenStoreFolder();
  }
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void UseSettingsStoreFolder(const QString& folder) {
  ChosenStoreFolder() = folder;
}

QString SettingsOrganisationFolder(const QString& organisation) {
  return SettingsStoreFolder() + u'/' + organisation;
}

QString SettingsApplicationFile(const QString& organisation, const QString& application) {
  return SettingsOrganisationFolder(organisation) + u'/' + application + QStringLiteral(".conf");
}

std::string SavedSettingsFilePath() {
  return QFile::encodeName(SettingsApplicationFile(QStringLiteral("HollowfenSoftware"),
                                                   QStringLiteral("QUILLET")))
      .toStdString();
}

}  // namespace quillet::platform
