// Ranges, sizes, folder listings and appends over the wide Win32 file API.
#include <cerrno>
#include <limits>

#include "platform/file_ranges.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_file_errors.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

using win32::FileFailure;
using win32::FileHandle;
using win32::InspectPath;
using win32::PathInfo;
using win32::RefuseUnlessRegular;
using win32::WideFromWindows1252;

namespace {

// ReadFile and WriteFile count in a DWORD.
constexpr std::size_t kLargestChunk = std::size_t{1} << 30;

// Opens a regular file that exists with the access asked for. Others may read it meanwhile; an
// append also keeps others from writing it.
FileResult OpenExisting(const std::string& path, DWORD access, DWORD share, FileHandle& file) {
  const std::wstring widePath = WideFromWindows1252(path);
  // Checked before the open, so that a folder or a device is refused in the common wording and
  // file is left as it was.
  if (FileResult regular = RefuseUnlessRegular(path, InspectPath(widePath)); !regular) {
    return regular;
  }
  // OPEN_EXISTING creates nothing: a file that vanished since the check makes the open fail.
  file = FileHandle(::CreateFileW(widePath.c_str(), access, share, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) {
    return FileFailure(path, ::GetLastError());
  }
  return FileResult::Success();
}

// The offset counts from the start of the file. Moving the position past the end does not lengthen
// the file by itself.
bool SeekTo(HANDLE file, std::uint64_t offset) {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(offset);
  return ::SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != 0;
}

// SetEndOfFile acts at the current position, so the seek has to come first. It moves the end
// either way: a size beyond the present end lengthens the file. The chain stops at the first step
// that fails, which leaves that step's error for GetLastError. The handle needs write access.
bool CutAt(HANDLE file, std::uint64_t size) {
  return SeekTo(file, size) && ::SetEndOfFile(file) != 0 && ::FlushFileBuffers(file) != 0;
}

}  // namespace

// Asks for the attributes only and shares everything, so a file that another program is writing
// can still be measured. size is set only on success.
FileResult FileSize(const std::string& path, std::uint64_t& size) {
  FileHandle file;
  if (FileResult opened = OpenExisting(
          path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, file);
      !opened) {
    return opened;
  }
  LARGE_INTEGER found{};
  if (!::GetFileSizeEx(file.get(), &found)) {
    return FileFailure(path, ::GetLastError());
  }
  size = static_cast<std::uint64_t>(found.QuadPart);
  return FileResult::Success();
}

// A range that reaches past the end is cut short and still succeeds, so the caller has to look at
// the length of bytes. After a failure the contents of bytes are not to be used.
FileResult ReadFileRange(const std::string& path, std::uint64_t offset, std::size_t count,
                         std::string& bytes) {
  bytes.clear();
  FileHandle file;
  if (FileResult opened = OpenExisting(
          path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, file);
      !opened) {
    return opened;
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) {
    return FileFailure(path, ::GetLastError());
  }
  const auto fileSize = static_cast<std::uint64_t>(size.QuadPart);
  // Starting at or behind the end is an empty read, not an error. It also keeps the unsigned
  // fileSize - offset below from wrapping around.
  if (offset >= fileSize) {
    return FileResult::Success();
  }
  if (!SeekTo(file.get(), offset)) {
    return FileFailure(path, ::GetLastError());
  }
  // Of a file of 100 bytes, offset 90 and count 20 give min(20, 10) = 10 bytes.
  bytes.assign(static_cast<std::size_t>(std::min<std::uint64_t>(count, fileSize - offset)), '\0');
  std::size_t filled = 0;
  // One ReadFile may deliver less than asked for, and a chunk is at most 1 GiB, so the loop goes
  // on from wherever the last read stopped.
  while (filled < bytes.size()) {
    const auto chunk = static_cast<DWORD>(std::min(bytes.size() - filled, kLargestChunk));
    DWORD got = 0;
    if (!::ReadFile(file.get(), bytes.data() + filled, chunk, &got, nullptr)) {
      return FileFailure(path, ::GetLastError());
    }
    // The file became shorter after its size was taken; the resize below drops the part that was
    // never filled.
    if (got == 0) {
      break;
    }
    filled += got;
  }
  bytes.resize(filled);
  return FileResult::Success();
}

// Gives bare names without the folder, in the order the file system lists them; subfolders are
// left out and not searched.
FileResult ListFolderFiles(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  const std::wstring pattern = win32::JoinPath(WideFromWindows1252(folder), L"*");
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
  // The root of an empty drive has no "." or ".." entry, so the search finds nothing at all there;
  // that is an empty list, not a failure.
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? FileResult::Success() : FileFailure(folder, error);
  }
  do {
    // This also drops the "." and ".." entries, which are folders.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      // A name with letters outside Windows-1252 cannot be one of a DOS game's.
      if (std::optional<std::string> name = win32::Windows1252FromWide(found.cFileName)) {
        names.push_back(*name);
      }
    }
  } while (::FindNextFileW(search, &found));
  // FindNextFileW returns zero both at the end of the list and on a real failure, and only the
  // error code tells them apart. It is read before FindClose, which could overwrite it.
  const DWORD error = ::GetLastError();
  ::FindClose(search);
  if (error != ERROR_NO_MORE_FILES) {
    return FileFailure(folder, error);
  }
  return FileResult::Success();
}

// expectedSize is the file's size as the caller last knew it, and the new bytes go exactly there;
// for a file made here it has to be 0. A failed seek, write or flush is followed by an attempt to
// put the file back as it was.
FileResult AppendToFile(const std::string& path, std::string_view bytes, std::uint64_t expectedSize,
                        bool createNew) {
  const std::wstring widePath = WideFromWindows1252(path);
  FileHandle file;
  if (createNew) {
    // CREATE_NEW fails when the name is already taken, so an existing file is never overwritten.
    // Sharing for reading only keeps other writers out until the handle is closed.
    file = FileHandle(::CreateFileW(widePath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) {
      return FileFailure(path, ::GetLastError());
    }
  } else if (FileResult opened =
                 OpenExisting(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, file);
             !opened) {
    return opened;
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) {
    return FileFailure(path, ::GetLastError());
  }
  // If the caller saw 500 bytes and the file now has 520, writing at 500 would overwrite 20 bytes
  // of somebody else's. The handle admits no other writer, so the size cannot change between this
  // check and the write.
  if (static_cast<std::uint64_t>(size.QuadPart) != expectedSize) {
    return FileResult::Refusal(path, "changed since it was read (another program is writing it)");
  }
  // From here on a failure is kept in result instead of being returned at once, so that it passes
  // through the clean-up below. The clean-up's own calls cannot change the error that is reported.
  FileResult result = FileResult::Success();
  if (!SeekTo(file.get(), expectedSize)) {
    result = FileFailure(path, ::GetLastError());
  }
  std::size_t written = 0;
  while (result && written < bytes.size()) {
    const auto chunk = static_cast<DWORD>(std::min(bytes.size() - written, kLargestChunk));
    DWORD put = 0;
    if (!::WriteFile(file.get(), bytes.data() + written, chunk, &put, nullptr) || put == 0) {
      result = FileFailure(path, ::GetLastError());
      break;
    }
    written += put;
  }
  if (result && !::FlushFileBuffers(file.get())) {
    result = FileFailure(path, ::GetLastError());
  }
  if (!result) {
    // Whatever part of the bytes reached the file goes again; the old bytes were never touched.
    if (createNew) {
      // The handle was opened without FILE_SHARE_DELETE, so DeleteFileW would fail while it is
      // still open.
      file.Close();
      ::DeleteFileW(widePath.c_str());
    } else {
      (void)CutAt(file.get(), expectedSize);
    }
    return result;
  }
  // Closed by hand because the destructor would drop a failed close without a word.
  if (!file.Close()) {
    return FileFailure(path, ::GetLastError());
  }
  return FileResult::Success();
}

FileResult TruncateFile(const std::string& path, std::uint64_t size) {
  // SeekTo turns the size into a signed 64-bit number; 2^63 would become negative there, so it is
  // refused before the file is opened.
  if (size > static_cast<std::uint64_t>(std::numeric_limits<LONGLONG>::max())) {
    return FileResult::SystemError(path, EFBIG);
  }
  FileHandle file;
  // Others may go on reading the file, but the open fails while another program has it open for
  // writing.
  if (FileResult opened = OpenExisting(path, GENERIC_WRITE, FILE_SHARE_READ, file); !opened) {
    return opened;
  }
  if (!CutAt(file.get(), size)) {
    return FileFailure(path, ::GetLastError());
  }
  return FileResult::Success();
}

FileResult RemoveFile(const std::string& path) {
  const std::wstring widePath = WideFromWindows1252(path);
  const PathInfo info = InspectPath(widePath);
  // DeleteFileW would answer a folder with a plain access error; this says what is really wrong. A
  // missing file is not caught here and gets its error from DeleteFileW.
  if (info.IsFolder) {
    return FileResult::Refusal(path, "is a folder");
  }
  if (!::DeleteFileW(widePath.c_str())) {
    return FileFailure(path, ::GetLastError());
  }
  return FileResult::Success();
}

}  // namespace quillet::platform
