#pragma once

// What the file calls that are the same on every system (the all-or-nothing file-set writer, the
// bounded reads) need from the system underneath: one implementation for POSIX and one for
// Windows. Only the platform layer and its tests include this.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace quillet::platform {

// An open file as the system numbers it (a descriptor, a handle).
using SystemHandle = std::intptr_t;
inline constexpr SystemHandle kNoHandle = -1;
void CloseSystemHandle(SystemHandle handle);

// A path of the system's own form in the core's bytes; none where it has letters they cannot
// hold (Windows names outside Windows-1252).
std::optional<std::string> SystemPathText(const std::filesystem::path& path);

// ---- Reading ----

// A file open for reading, closed when it goes.
class ReadingFile {
 public:
  ReadingFile() = default;
  ~ReadingFile() {
    if (handle_ != kNoHandle) {
      CloseSystemHandle(handle_);
    }
  }
  ReadingFile(const ReadingFile&) = delete;
  ReadingFile& operator=(const ReadingFile&) = delete;
  SystemHandle Handle() const { return handle_; }
  void Reset(SystemHandle handle) {
    if (handle_ != kNoHandle) {
      CloseSystemHandle(handle_);
    }
    handle_ = handle;
  }

 private:
  SystemHandle handle_ = kNoHandle;
};

// Opens path for reading when it names a regular file (a link to one is followed) and tells its
// size; anything else is refused without being read, and a pipe is never waited on.
FileResult OpenFileForReading(const std::string& path, ReadingFile& file, std::uint64_t& size);
// Reads at most `room` bytes; `got` is 0 at the end of the file. path: named in a failure.
FileResult ReadFromFile(const ReadingFile& file, const std::string& path, char* into,
                        std::size_t room, std::size_t& got);

// ---- Writing a set of files ----

// Which file a name stands for: two names with one identity are one file.
struct FileIdentity {
  std::uint64_t Volume = 0;
  std::uint64_t Index = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The file that really gets a destination's bytes: the destination itself, or the regular file a
// symbolic link at the destination leads to, in the system's own form of a path.
struct Destination {
  std::filesystem::path Target;  // the name that is replaced
  std::filesystem::path Folder;  // its folder, where the temporary file goes
  std::string SameFileKey;       // equal for two destinations that are one file
  bool Existed = false;
  // What a replacement carries over from the old file, where the system keeps it (POSIX).
  std::uint32_t Mode = 0;
  std::int64_t Owner = -1;
  std::int64_t Group = -1;
  // Set with a refusal: what is there is no file (a folder, a device, a link to no file or to
  // something else), as against a file that cannot be written.
  bool NotAFile = false;
};

// A temporary file on its way: where it is, the open handle while it is written, and which file
// it is (so that a rollback touches a destination only while it still holds this file).
struct TemporaryFile {
  std::filesystem::path Path;
  SystemHandle Handle = kNoHandle;
  FileIdentity Identity;
};

// The steps of the file-set writer that each system does its own way. Every step that fails
// names `shown`, the path the caller gave, in its result. A virtual interface so that the
// contract tests can make any one step fail on the real file system of either system.
class FileSetSystem {
 public:
  virtual ~FileSetSystem() = default;

  // Whether the steps of different files (CreateTemporary, Write, StartWriteBack, FlushAndClose,
  // Replace, PlaceNew, Remove) and of different folders (RemoveStaleTemporaries, FlushFolder) may
  // be called from several threads at once.
  virtual bool StepsMayRunTogether() const { return false; }

  // The final path of a folder, links resolved; none when it cannot be told.
  virtual std::optional<std::filesystem::path> FinalFolderPath(const std::string& folder) = 0;
  // What gets path's bytes, or why it is refused. With linkFolders (final paths), a link at path
  // is written through only when what it leads to lies in one of them; without, wherever.
  virtual FileResult Resolve(const std::string& path,
                             const std::vector<std::filesystem::path>* linkFolders,
                             Destination& destination) = 0;
  virtual void RemoveStaleTemporaries(const std::filesystem::path& folder) = 0;
  // Creates a new file at file.Path, failing with EEXIST when the name is taken, made ready to
  // replace destination (its permissions).
  virtual FileResult CreateTemporary(const Destination& destination, TemporaryFile& file,
                                     const std::string& shown) = 0;
  virtual FileResult Write(const TemporaryFile& file, std::string_view bytes,
                           const std::string& shown) = 0;
  // Starts writing the file's bytes to the disk without waiting for it, where the system can.
  virtual void StartWriteBack(const TemporaryFile& file) = 0;
  // Waits until the bytes are on the disk, then closes the file.
  virtual FileResult FlushAndClose(TemporaryFile& file, const std::string& shown) = 0;
  // Closes without flushing, after a failure.
  virtual void Close(TemporaryFile& file) = 0;
  // Puts the temporary file in place of the existing destination in one step. oldBytes receives
  // a name that now holds the old bytes, or stays empty where the file system cannot keep them.
  virtual FileResult Replace(const std::filesystem::path& temporary, const Destination& destination,
                             std::filesystem::path& oldBytes, const std::string& shown) = 0;
  // Gives the temporary file the destination's name, which must still be free.
  virtual FileResult PlaceNew(const std::filesystem::path& temporary,
                              const Destination& destination, const std::string& shown) = 0;
  // Makes the renames in the folder survive a power cut, where the renames alone do not.
  virtual FileResult FlushFolder(const std::filesystem::path& folder) = 0;
  // The identity of the file now at path; none when nothing is there or it cannot be told.
  virtual std::optional<FileIdentity> IdentityAt(const std::filesystem::path& path) = 0;
  // Moves from onto to, replacing what is at to; false when it could not.
  virtual bool MoveReplacing(const std::filesystem::path& from,
                             const std::filesystem::path& to) = 0;
  virtual bool Remove(const std::filesystem::path& path) = 0;
};

// The system this program runs on.
FileSetSystem& NativeFileSetSystem();

// WriteFilesAtomically over the given system's steps.
FileResult WriteFileSet(std::span<const FileToWrite> files, FileSetSystem& system,
                        std::vector<std::string>* writtenTo = nullptr);

// Whether path lies in folder or below it, both final paths; letter case counts only where the
// system's names keep it apart.
bool PathLiesIn(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace quillet::platform
