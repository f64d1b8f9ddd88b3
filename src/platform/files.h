#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::platform {

// The separator between folders of a path on this system ('/', on Windows '\\'); a game folder
// always ends with it.
extern const char kPathSeparator;

// The path with every '/' made the system's own separator (on Windows, where both separate),
// so that a path given with forward slashes is shown with one kind of separator.
std::string WithNativeSeparators(std::string path);

// How a file operation ended. A failure says which path it was about and why, in words fit to
// show after that path: the system's own text for an error it reported ("No space left on
// device", "Permission denied"), or ours for what is refused on purpose ("is a folder").
class FileResult {
 public:
  static FileResult Success() { return FileResult(); }
  // The system's text for an errno value.
  static FileResult SystemError(std::string path, int error);
  static FileResult Refusal(std::string path, std::string reason);

  bool Ok() const { return !failed_; }
  explicit operator bool() const { return Ok(); }
  const std::string& Path() const { return path_; }
  // Empty on success.
  const std::string& Reason() const { return reason_; }
  // The errno value of a system error, 0 for a refusal or a success.
  int Error() const { return error_; }
  // "path: reason", the form every message about a file takes.
  std::string Describe() const { return path_ + ": " + reason_; }

 private:
  FileResult() = default;

  bool failed_ = false;
  int error_ = 0;
  std::string path_;
  std::string reason_;
};

// Existence probes. A path that cannot be examined counts as absent.
bool FileExists(const std::string& path);    // a regular file (or a link to one) exists there
bool FolderExists(const std::string& path);  // a folder (or a link to one) exists there
bool PathExists(const std::string& path);    // anything exists there, a dangling link included

// Creates one folder (its parent must exist); fails when it cannot be created or already exists.
FileResult CreateFolder(const std::string& path);
// Removes a folder that is empty (one this program made and then did not use); false otherwise.
bool RemoveEmptyFolder(const std::string& path);

// The system's folder for temporary files ($TMPDIR, else /tmp; on Windows the user's TEMP), or
// empty when it cannot be told.
std::string TemporaryFolder();

// The process's current directory, or empty when it cannot be told.
std::string CurrentDirectory();

struct Destination;  // what the file-set writer found where a file goes

// One look at where a file goes, taken before a write: what the checks before it need to know,
// kept so that the write itself does not look again.
class DestinationLook {
 public:
  enum class Found {
    Nothing,   // no file there: the write makes one
    File,      // a file the write replaces (a link to one, followed)
    NotAFile,  // a folder, a device, a link to no file or to something else
    Refused,   // a file that cannot be written (read-only, a link out of its folders, ...)
  };
  Found What() const { return found_; }
  // Success for Nothing and File; otherwise what a write there fails with.
  const FileResult& Result() const { return result_; }

 private:
  friend class DestinationLooker;
  friend class FileSetWriter;
  Found found_ = Found::Nothing;
  FileResult result_ = FileResult::Success();
  std::shared_ptr<const Destination> destination_;
};

// Looks at destinations, with the folders their symbolic links may lead into resolved once (see
// FileToWrite::LinkFolders; none: anywhere).
class DestinationLooker {
 public:
  explicit DestinationLooker(std::span<const std::string> linkFolders = {});
  ~DestinationLooker();
  DestinationLooker(const DestinationLooker&) = delete;
  DestinationLooker& operator=(const DestinationLooker&) = delete;

  DestinationLook Look(const std::string& path) const;

 private:
  struct Folders;
  std::unique_ptr<Folders> folders_;
};

// One file of a set to write: where, and exactly which bytes.
struct FileToWrite {
  std::string Path;
  std::string_view Bytes;
  // Empty: a symbolic link at Path is written through wherever it leads (a dotfile manager's
  // links). Otherwise it is written through only when the file it leads to lies in one of these
  // folders or below (each folder taken where its own links lead), and refused, naming the link
  // and where it leads, when it does not: a folder from someone else cannot aim a write anywhere.
  std::span<const std::string> LinkFolders = {};
  // A look at Path taken for the checks before the write (under the same folder lock): the write
  // goes by it instead of looking again, and LinkFolders are the looker's.
  const DestinationLook* Look = nullptr;
};

// Writes every file of the set or none: each destination afterwards holds either its new bytes
// or, when anything failed, exactly what it held before, and no temporary file is left behind.
// The bytes go to temporary files in the destinations' folders first; they are flushed to the
// disk together, renamed into place, and then the folders themselves are flushed, so that the new
// names survive a power cut. A destination that is a symbolic link to a regular file is replaced
// through the link (the link stays, its target gets the new bytes); one that is a folder, a
// device or a link to anything but a regular file is refused. An existing file's permissions
// carry over to its replacement. Temporary files that a killed run left in those folders are
// removed first (only those whose process is gone). The failure names the path it is about.
//
// Where the file system cannot swap two names in one step, a rename that fails after others
// succeeded cannot put those back; ext4, XFS, Btrfs and tmpfs can.
//
// A destination that the user cannot write (no write permission in its mode, or read-only on
// Windows) is refused with "Permission denied" before anything is written, even where the
// folder would let the rename replace it.
FileResult WriteFilesAtomically(std::span<const FileToWrite> files);
// The same; writtenTo receives, for each file of the set in order, the path of the file that got
// its bytes (where a link at the destination leads).
FileResult WriteFilesAtomically(std::span<const FileToWrite> files,
                                std::vector<std::string>& writtenTo);

// The same for one file.
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes);
// The same for one file whose symbolic link may lead only into linkFolders (see
// FileToWrite::LinkFolders).
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                               std::span<const std::string> linkFolders);

// "<n> MiB", "<n> KiB" or "<n> bytes", for messages about size limits.
std::string ByteSizeText(std::size_t bytes);

// Reads a whole regular file of at most maxBytes bytes. A folder, a device, a pipe or anything
// else that is not a regular file (a link to one is followed) is refused without being read, and
// so is a file larger than maxBytes; a pipe is never waited on.
FileResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Reads the first maxBytes bytes of a regular file (all of a shorter one), refusing what
// ReadRegularFile refuses; the rest of a longer file is left unread.
FileResult ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Reads a whole regular file, whatever its size.
FileResult ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace quillet::platform
