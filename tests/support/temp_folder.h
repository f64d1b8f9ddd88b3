#pragma once

#include <string>

#include "platform/files.h"

namespace quillet::testing {

// The system's separator between folders, as a text.
std::string Separator();
// The path with every '/' written as the system's separator.
std::string SystemPath(std::string path);

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Path() followed by the separator and name, where a '/' in name stands for the system's
  // separator: folder / "game/src/" is the game's src folder with its final separator.
  std::string operator/(const std::string& name) const {
    return path_ + Separator() + SystemPath(name);
  }

 private:
  std::string path_;
};

// Reads a file in binary; fails the test when it cannot.
std::string ReadFileBytes(const std::string& path);
// Writes a file in binary (for setting up fixtures).
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The bytes of a golden file under tests/golden.
std::string GoldenBytes(const std::string& name);

}  // namespace quillet::testing
