// Reading a regular file within a size limit, the same on every system over its open and read
// calls.
#include <algorithm>
#include <cstdint>

#include "platform/files.h"
#include "platform/system_file_calls.h"

namespace quillet::platform {

namespace {

// The first buffer for a file that turns out longer than it said.
constexpr std::size_t kGrowthStartBytes = 4096;

// Reads into bytes[filled, size()) until it is full or the file ends; `filled` counts the bytes
// and `ended` tells that the file ended before the buffer was full. A read that comes back short
// exactly at `statedSize`, the size the system gave for the file, is its end: asking again only to
// be told so would cost a call a file.
FileResult FillFrom(const ReadingFile& file, const std::string& path, std::string& bytes,
                    std::size_t& filled, bool& ended, std::uint64_t statedSize) {
  ended = false;
  while (filled < bytes.size()) {
    std::size_t got = 0;
    const std::size_t asked = bytes.size() - filled;
    if (FileResult read = ReadFromFile(file, path, bytes.data() + filled, asked, got); !read) {
      return read;
    }
    filled += got;
    if (got == 0 || (got < asked && filled == statedSize)) {
      ended = true;
      break;
    }
  }
  return FileResult::Success();
}

}  // namespace

FileResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  ReadingFile file;
  std::uint64_t size = 0;
  if (FileResult opened = OpenFileForReading(path, file, size); !opened) {
    return opened;
  }
  const auto tooLarge = [&] {
    return FileResult::Refusal(path, "is larger than " + ByteSizeText(maxBytes) +
                                         ", the most that is read of such a file");
  };
  if (size > maxBytes) {
    return tooLarge();
  }
  // The file may grow while it is read: one byte more than it holds is asked for, so that its end
  // shows in the same pass, and a file that goes on past its size is read on to the limit.
  bytes.assign(static_cast<std::size_t>(size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    bool ended = false;
    if (FileResult read = FillFrom(file, path, bytes, filled, ended, size); !read) {
      return read;
    }
    if (ended) {
      break;
    }
    if (bytes.size() > maxBytes) {
      return tooLarge();
    }
    const std::size_t grown =
        bytes.size() > maxBytes / 2 ? maxBytes + 1 : std::max(bytes.size() * 2, kGrowthStartBytes);
    bytes.resize(std::min(maxBytes + 1, grown));
  }
  bytes.resize(filled);
  return FileResult::Success();
}

FileResult ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  ReadingFile file;
  std::uint64_t size = 0;
  if (FileResult opened = OpenFileForReading(path, file, size); !opened) {
    return opened;
  }
  bytes.assign(static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, size)), '\0');
  std::size_t filled = 0;
  bool ended = false;
  if (FileResult read = FillFrom(file, path, bytes, filled, ended, size); !read) {
    return read;
  }
  bytes.resize(filled);
  return FileResult::Success();
}

FileResult ReadWholeFile(const std::string& path, std::string& bytes) {
  return ReadRegularFile(path, bytes.max_size() - 1, bytes);
}

}  // namespace quillet::platform
