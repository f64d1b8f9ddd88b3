#include "platform/qt/settings_registry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/files.h"
#include "platform/qt/ini_text.h"
#include "platform/qt/settings_location.h"

namespace quillet::platform {

// The application's file while its key level is open.
struct OpenSettingsFile {
  RegistryKey Key;  // the application's level
  QString Path;     // the file
  bool Writable = false;
  QVariantMap Values;   // what the file held when it was opened
  QVariantMap Pending;  // written since, not yet in the file
};

namespace {

constexpr std::string_view kStoreLevel = "Software";
constexpr qsizetype kStoreDepth = 1;
constexpr qsizetype kOrganisationDepth = 2;
constexpr qsizetype kApplicationDepth = 3;
// How long a save waits for another program that holds the file's lock.
constexpr int kLockWaitMs = 5000;

QString FromBytes(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QStringList Levels(const RegistryKey& key) {
  return FromBytes(key.Path).split(u'/');
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos;
}

// When the application's file is a link to a regular file, reading follows it and the atomic
// writer replaces the target, keeping the link.
struct IniContents {
  QVariantMap Values;
  bool Damaged = false;  // parts of the text could not be parsed, or the file is too large
};

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// What INI text holds, as QSettings reads it; none when the text could not be handed over.
// QSettings parses only named files, and it remembers what it parsed per file name for the rest
// of the process, trusting size and modification time to tell a change; the settings file is
// replaced behind its back, possibly within the same second and at the same size. So QSettings
// reads the text from an anonymous in-memory file whose modification time is a count of the
// parses so far, which no earlier parse had: nothing is left on any disk, and its cache holds
// one entry per descriptor number instead of one per parse.
std::optional<IniContents> ParseIni(const QByteArray& text) {
  const FileDescriptor memory(::memfd_create("quillet-settings", MFD_CLOEXEC));
  if (memory.Get() < 0) {
    return std::nullopt;
  }
  qsizetype written = 0;
  while (written < text.size()) {
    const ssize_t wrote = ::write(memory.Get(), text.constData() + written,
                                  static_cast<std::size_t>(text.size() - written));
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return std::nullopt;
    }
    written += wrote;
  }
  static std::int64_t parses = 0;
  ++parses;
  const timespec times[2] = {{static_cast<time_t>(parses), 0}, {static_cast<time_t>(parses), 0}};
  if (::futimens(memory.Get(), times) != 0) {
    return std::nullopt;
  }

  const QSettings settings(QStringLiteral("/proc/self/fd/%1").arg(memory.Get()),
                           QSettings::IniFormat);
  IniContents contents;
  for (const QString& key : settings.allKeys()) {
    contents.Values.insert(key, settings.value(key));
  }
  contents.Damaged = settings.status() != QSettings::NoError;
  return contents;
}

// What a settings file holds; none when it cannot be read (not a regular file, no permission).
// A regular file past the limit is damaged, like one that does not parse.
std::optional<IniContents> ReadSettingsFile(const QString& path) {
  const std::string name = PathBytes(path);
  std::string bytes;
  if (!ReadRegularFile(name, kMaxSettingsFileBytes, bytes)) {
    std::error_code error;
    const bool tooLarge = FileExists(name) &&
                          std::filesystem::file_size(name, error) > kMaxSettingsFileBytes && !error;
    return tooLarge ? std::optional<IniContents>(IniContents{{}, true}) : std::nullopt;
  }
  return ParseIni(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

enum class Access { Read, Write };

// Opens the application's file. For reading it must be there and parse cleanly. For writing it
// may be missing, and a damaged one is replaced by a clean one at the save; something that is not
// a file where the file belongs, a folder that cannot be written, or a file that cannot be read
// (and so could not keep its other values) refuse the creation.
std::unique_ptr<OpenSettingsFile> OpenApplicationFile(const RegistryKey& key,
                                                      const QStringList& levels, Access access) {
  auto file = std::make_unique<OpenSettingsFile>();
  file->Key = key;
  file->Path =
      SettingsApplicationFile(levels[kOrganisationDepth - 1], levels[kApplicationDepth - 1]);
  file->Writable = access == Access::Write;
  const std::string path = PathBytes(file->Path);

  if (access == Access::Write) {
    if (PathExists(path) && !FileExists(path)) {
      return nullptr;
    }
    if (!QFileInfo(QFileInfo(file->Path).absolutePath()).isWritable()) {
      return nullptr;
    }
    if (!PathExists(path)) {
      return file;
    }
  }
  const std::optional<IniContents> contents = ReadSettingsFile(file->Path);
  if (!contents) {
    return nullptr;
  }
  if (contents->Damaged) {
    return access == Access::Write ? std::move(file) : nullptr;
  }
  file->Values = contents->Values;
  return file;
}

// A lock file holds a process id, a program and a host name.
constexpr std::uintmax_t kMaxLockFileBytes = 4096;

// QLockFile reads a lock file that is already there, to tell a stale one, with no bound and
// waiting on a pipe; so only a regular file of a lock's size is left to it (or none at all).
bool IsLockFileSafeToRead(const QString& path) {
  const std::string name = PathBytes(path);
  if (!PathExists(name)) {
    return true;
  }
  std::error_code error;
  return FileExists(name) && std::filesystem::file_size(name, error) <= kMaxLockFileBytes && !error;
}

// Writes the file's values with the pending ones over them, replacing the file whole or not at
// all. The file is read again under the lock QSettings itself takes, so that values another
// program saved since the file was opened survive.
bool CommitFile(const OpenSettingsFile& file) {
  const QString lockPath = file.Path + QStringLiteral(".lock");
  if (!IsLockFileSafeToRead(lockPath)) {
    return false;
  }
  QLockFile lock(lockPath);
  if (!lock.tryLock(kLockWaitMs)) {
    return false;
  }
  QVariantMap values;
  if (PathExists(PathBytes(file.Path))) {
    const std::optional<IniContents> contents = ReadSettingsFile(file.Path);
    if (!contents) {
      return false;
    }
    if (!contents->Damaged) {
      values = contents->Values;
    }
  }
  for (auto value = file.Pending.cbegin(); value != file.Pending.cend(); ++value) {
    values.insert(value.key(), value.value());
  }
  return WriteFileAtomically(PathBytes(file.Path), qt::IniText(values)).Ok();
}

bool BelongsTo(const OpenSettingsFile& file, const RegistryKey& key) {
  return key.Path == file.Key.Path || key.Path.starts_with(file.Key.Path + "/");
}

// What the QSettings keys of a key level's values start with: nothing at the application's level,
// "Group/" (or "Group/Inner/") below it.
std::optional<QString> GroupPrefix(const OpenSettingsFile& file, const RegistryKey& key) {
  if (!BelongsTo(file, key)) {
    return std::nullopt;
  }
  if (key.Path == file.Key.Path) {
    return QString();
  }
  return FromBytes(std::string_view(key.Path).substr(file.Key.Path.size() + 1)) + u'/';
}

std::optional<QString> ValueKey(const OpenSettingsFile& file, const RegistryKey& key,
                                std::string_view name) {
  std::optional<QString> prefix = GroupPrefix(file, key);
  if (!prefix || !IsPlainName(name)) {
    return std::nullopt;
  }
  return *prefix + FromBytes(name);
}

// A group exists as long as it holds a value.
bool GroupExists(const OpenSettingsFile& file, const RegistryKey& key) {
  const std::optional<QString> prefix = GroupPrefix(file, key);
  if (!prefix || prefix->isEmpty()) {
    return false;
  }
  auto holdsValue = [&](const QVariantMap& values) {
    const auto first = values.lowerBound(*prefix);
    return first != values.cend() && first.key().startsWith(*prefix);
  };
  return holdsValue(file.Values) || holdsValue(file.Pending);
}

const QVariant* FindValue(const OpenSettingsFile& file, const RegistryKey& key,
                          std::string_view name) {
  const std::optional<QString> valueKey = ValueKey(file, key, name);
  if (!valueKey) {
    return nullptr;
  }
  for (const QVariantMap* values : {&file.Pending, &file.Values}) {
    const auto value = values->constFind(*valueKey);
    if (value != values->cend()) {
      return &value.value();
    }
  }
  return nullptr;
}

}  // namespace

QtSettingsRegistry::QtSettingsRegistry() = default;
QtSettingsRegistry::~QtSettingsRegistry() = default;

std::optional<RegistryKey> QtSettingsRegistry::OpenKey(const RegistryKey& parent,
                                                       std::string_view name) {
  if (!IsPlainName(name)) {
    return std::nullopt;
  }
  const RegistryKey key = parent.Child(name);
  const QStringList levels = Levels(key);
  bool found = false;
  switch (levels.size()) {
    case kStoreDepth:
      found = name == kStoreLevel && FolderExists(PathBytes(SettingsStoreFolder()));
      break;
    case kOrganisationDepth:
      found = FolderExists(PathBytes(SettingsOrganisationFolder(levels[kOrganisationDepth - 1])));
      break;
    case kApplicationDepth:
      if (!file_) {
        file_ = OpenApplicationFile(key, levels, Access::Read);
        found = file_ != nullptr;
      }
      break;
    default:
      found = file_ && GroupExists(*file_, key);
      break;
  }
  return found ? std::optional<RegistryKey>(key) : std::nullopt;
}

std::optional<RegistryKey> QtSettingsRegistry::CreateKey(const RegistryKey& parent,
                                                         std::string_view name) {
  if (!IsPlainName(name)) {
    return std::nullopt;
  }
  const RegistryKey key = parent.Child(name);
  const QStringList levels = Levels(key);
  bool created = false;
  switch (levels.size()) {
    case kStoreDepth:
      created = name == kStoreLevel && QDir().mkpath(SettingsStoreFolder());
      break;
    case kOrganisationDepth:
      created = QDir().mkpath(SettingsOrganisationFolder(levels[kOrganisationDepth - 1]));
      break;
    case kApplicationDepth:
      if (!file_) {
        file_ = OpenApplicationFile(key, levels, Access::Write);
        created = file_ != nullptr;
      }
      break;
    default:
      // A group comes into being with its first value.
      created = file_ && file_->Writable && BelongsTo(*file_, key);
      break;
  }
  return created ? std::optional<RegistryKey>(key) : std::nullopt;
}

bool QtSettingsRegistry::CloseKey(const RegistryKey& key) {
  if (!file_ || key != file_->Key) {
    return true;  // folders and groups hold nothing to write
  }
  const bool written = file_->Pending.isEmpty() || CommitFile(*file_);
  file_.reset();
  return written;
}

std::optional<std::uint32_t> QtSettingsRegistry::ReadNumber(const RegistryKey& key,
                                                            std::string_view name) {
  const QVariant* value = file_ ? FindValue(*file_, key, name) : nullptr;
  if (value == nullptr || value->typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  bool isNumber = false;
  const qlonglong number = value->toString().toLongLong(&isNumber, 10);
  if (!isNumber || number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(number);
}

std::optional<std::string> QtSettingsRegistry::ReadText(const RegistryKey& key,
                                                        std::string_view name,
                                                        std::size_t maxChars) {
  const QVariant* value = file_ ? FindValue(*file_, key, name) : nullptr;
  if (value == nullptr) {
    return std::nullopt;
  }
  QByteArray bytes;
  if (value->typeId() == QMetaType::QString) {
    bytes = value->toString().toUtf8();
  } else if (value->typeId() == QMetaType::QByteArray) {
    bytes = value->toByteArray();
  } else {
    return std::nullopt;
  }
  if (static_cast<std::size_t>(bytes.size()) > maxChars) {
    return std::nullopt;
  }
  return std::string(View(bytes));
}

bool QtSettingsRegistry::WriteNumber(const RegistryKey& key, std::string_view name,
                                     std::uint32_t value) {
  const std::optional<QString> valueKey =
      file_ && file_->Writable ? ValueKey(*file_, key, name) : std::nullopt;
  if (!valueKey) {
    return false;
  }
  file_->Pending.insert(*valueKey, QString::number(value));
  return true;
}

bool QtSettingsRegistry::WriteText(const RegistryKey& key, std::string_view name,
                                   std::string_view text) {
  const std::optional<QString> valueKey =
      file_ && file_->Writable ? ValueKey(*file_, key, name) : std::nullopt;
  if (!valueKey) {
    return false;
  }
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  const QString asText = QString::fromUtf8(bytes);
  file_->Pending.insert(*valueKey, asText.toUtf8() == bytes ? QVariant(asText) : QVariant(bytes));
  return true;
}

}  // namespace quillet::platform
