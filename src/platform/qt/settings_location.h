#pragma once

#include <QString>

#include <string>

namespace quillet::platform {

// The folder that holds every organisation's settings folder: $XDG_CONFIG_HOME, or ~/.config when
// it is not set, as QStandardPaths and QSettings both tell it on Linux; or the folder that
// UseSettingsStoreFolder chose. It is worked out from names alone: no settings file is opened, so
// a pipe or a huge file where a settings file belongs cannot stall the start.
QString SettingsStoreFolder();

// Puts the settings store into folder for the rest of the process, as tests and benchmarks need
// (the environment is read once by Qt and cannot move it later).
void UseSettingsStoreFolder(const QString& folder);

// The folder of an organisation's settings in the store, and the file of one of its applications
// there: what QSettings(NativeFormat, UserScope, organisation, application) would use.
QString SettingsOrganisationFolder(const QString& organisation);
QString SettingsApplicationFile(const QString& organisation, const QString& application);

// Where the window's saved settings live (QUILLET.conf in the organisation's folder of the
// store), as the file system names it. The file need not exist.
std::string SavedSettingsFilePath();

}  // namespace quillet::platform
