#pragma once

#include <QVariantMap>
#include <string>

namespace quillet::platform::qt {

// The INI text of settings values in the form QSettings reads back exactly: a key "Group/Name"
// goes into section [Group] (deeper groups stay in the key, as "Inner\Name"), a key without a
// group into [General]. Text values come back as the same QString, byte arrays as the same
// QByteArray; values of any other type are left out (Quillet writes none).
//
// Written by hand because QSettings does not notice when the last part of its own file fails to
// reach the disk (a full disk, a file size limit): it reports success and keeps the cut file. This
// text goes to the disk through the atomic file writer instead, which reports every failure.
std::string IniText(const QVariantMap& values);

}  // namespace quillet::platform::qt
